// SPDX-License-Identifier: MIT
#include "ticks/tick_schedule.h"

#include <algorithm>

// Clamped to at least 1, so take never divides by zero.
TickSchedule::TickSchedule(Nanos period, int maxBurst)
    : period_(std::max<Nanos>(1, period)), maxBurst_(std::max(1, maxBurst)) {}

void TickSchedule::start(Nanos now) {
    running_ = true;
    due_ = now + period_;
}

int TickSchedule::take(Nanos now) {
    if (!running_ || now < due_) return 0;
    // Period 10, due 100, now 125: owed is 3 and due moves to 130.
    const Nanos owed = (now - due_) / period_ + 1;
    due_ += owed * period_;
    return int(std::min<Nanos>(owed, maxBurst_));
}
