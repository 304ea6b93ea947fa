// SPDX-License-Identifier: MIT
#include "scope/scope_measure_math.h"

#include "scope/scope_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A trace whose points differ by less than this (px) is taken as flat.
constexpr double kFlat = 0.5;

// Adds the span from a list's first crossing to its last, and the number of
// periods in it, to the totals.
void addSpans(const std::vector<double>& t, double& length, int& spans) {
    if (t.size() < 2) return;
    length += t.back() - t.front();
    spans += int(t.size()) - 1;
}

}  // namespace

void addPoint(TraceHistory& h, int64_t tick, float rise, int most) {
    if (h.rise.empty()) h.start = tick;
    h.rise.push_back(rise);
    if (int(h.rise.size()) > most) {
        h.rise.pop_front();
        ++h.start;
    }
}

TraceMeasure measureTrace(const TraceHistory& h, bool symmetric) {
    TraceMeasure m;
    if (h.rise.empty()) return m;
    const auto [lo, hi] = std::minmax_element(h.rise.begin(), h.rise.end());
    const double low = *lo, high = *hi;
    m.peak = std::max(std::abs(low), std::abs(high));
    m.clipped = high > kScopeAxisY || kScopeAxisY - low > kScopeRows - 1;
    m.flat = high - low < kFlat;
    if (m.flat) return m;

    const double level = symmetric ? 0.0 : (low + high) / 2;
    const double swing = symmetric ? m.peak : (high - low) / 2;
    const double margin = 0.1 * swing;  // so that a step near the level counts once
    // The value moves in steps (the rotor ticks more slowly than the sweep):
    // each step counts from the tick it first shows, and a crossing lies on the
    // line between the last step on one side of the level and the first on the other.
    int side = 0;  // -1 once below the margin, +1 once above, 0 before either
    double prevT = double(h.start), prevV = h.rise.front();
    double upAt = 0, downAt = 0;
    for (size_t i = 1; i < h.rise.size(); ++i) {
        const double v = h.rise[i];
        if (v == prevV) continue;
        const double t = double(h.start) + double(i);
        const double at = prevT + (t - prevT) * (level - prevV) / (v - prevV);
        if (prevV < level && v >= level) upAt = at;
        if (prevV >= level && v < level) downAt = at;
        if (v > level + margin) {
            if (side < 0) m.up.push_back(upAt);
            side = 1;
        } else if (v < level - margin) {
            if (side > 0) m.down.push_back(downAt);
            side = -1;
        }
        prevT = t;
        prevV = v;
    }

    if (symmetric) {
        // Every crossing is half a period from the next.
        std::vector<double> all = m.up;
        all.insert(all.end(), m.down.begin(), m.down.end());
        std::sort(all.begin(), all.end());
        if (all.size() >= 2) m.period = 2 * (all.back() - all.front()) / double(all.size() - 1);
    } else {
        double length = 0;
        int spans = 0;
        addSpans(m.up, length, spans);
        addSpans(m.down, length, spans);
        if (spans > 0) m.period = length / spans;
    }
    return m;
}

namespace {

// Sum of the unit phasors of b's crossings against a's nearest of the same direction.
void addPhasors(const std::vector<double>& a, const std::vector<double>& b, double period, double& c, double& s) {
    if (a.empty()) return;
    for (double t : b) {
        const auto next = std::lower_bound(a.begin(), a.end(), t);
        double nearest = next == a.end() ? a.back() : *next;
        if (next != a.begin() && (next == a.end() || t - *std::prev(next) < *next - t)) nearest = *std::prev(next);
        const double angle = 2 * M_PI * (nearest - t) / period;
        c += std::cos(angle);
        s += std::sin(angle);
    }
}

}  // namespace

double phaseDifference(const TraceMeasure& a, const TraceMeasure& b) {
    if (a.period <= 0 || b.period <= 0) return kNaN;
    const double period = (a.period + b.period) / 2;
    double c = 0, s = 0;
    addPhasors(a.up, b.up, period, c, s);
    addPhasors(a.down, b.down, period, c, s);
    if (c == 0 && s == 0) return kNaN;
    double degrees = std::atan2(s, c) * 180 / M_PI;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

ScopeReadings::ScopeReadings() {
    std::fill(std::begin(hz), std::end(hz), kNaN);
    std::fill(std::begin(peakDiv), std::end(peakDiv), kNaN);
    std::fill(std::begin(phase), std::end(phase), kNaN);
}

ScopeReadings scopeReadings(const TraceHistory (&h)[3], const bool (&shown)[3], bool symmetric,
                            const TimeBase& timeBase) {
    ScopeReadings r;
    TraceMeasure m[3];
    for (int ch = 0; ch < 3; ++ch) {
        r.shown[ch] = shown[ch];
        if (!shown[ch]) continue;
        m[ch] = measureTrace(h[ch], symmetric);
        r.clipped[ch] = m[ch].clipped;
        if (m[ch].period <= 0) continue;
        r.hz[ch] = timeBase.pointsPerSecond() / m[ch].period;
        if (!m[ch].clipped) r.peakDiv[ch] = m[ch].peak / kScopeDivY;
    }
    for (int pair = 0; pair < 2; ++pair)
        if (shown[pair] && shown[pair + 1]) r.phase[pair] = phaseDifference(m[pair], m[pair + 1]);
    return r;
}
