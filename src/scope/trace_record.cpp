// SPDX-License-Identifier: MIT
#include "scope/trace_record.h"

#include "scope/scope_math.h"

TraceRecord::TraceRecord() {
    // One sweep's worth, so that plotting never allocates.
    for (auto& p : points_) p.reserve(kScopeSweep + 1);
}

void TraceRecord::clear() {
    for (auto& p : points_) p.clear();
}

void TraceRecord::add(int channel, int16_t x, float y, double flux, int speed) {
    if (channel < 0 || channel > 2) return;
    points_[channel].push_back(Point{x, y, flux, speed});
}
