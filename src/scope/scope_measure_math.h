// SPDX-License-Identifier: MIT
// What the oscilloscope measures on its own traces: frequency, peak and
// phase, taken from the points the sweep plotted, free of the window.
#pragma once

#include "scope/scope_math.h"
#include "scope/time_base.h"

#include <cstdint>
#include <deque>
#include <vector>

inline constexpr int kScopeRows = 215;  // height of the screen's client area
// Readouts are worked out every 0.3 s, a few times a second, and a channel
// keeps 24 s, about five periods at the slowest speed; both counted in
// plotted points, as every "tick" below.
constexpr int readoutPoints(const TimeBase& tb) { return 300 / tb.msPerPoint(); }
constexpr int historyPoints(const TimeBase& tb) { return 24000 / tb.msPerPoint(); }

// The same at the time base of the start; the others are given where they matter.
inline constexpr double kScopeTicksPerSecond = kTimeBase.pointsPerSecond();
inline constexpr int kReadoutTicks = readoutPoints(kTimeBase);
inline constexpr int kHistoryTicks = historyPoints(kTimeBase);

// The points one channel plotted, one per oscilloscope tick, oldest first: the
// height of each above the axis, in layout pixels, and the tick of the first.
struct TraceHistory {
    std::deque<float> rise;
    int64_t start = 0;
};
void addPoint(TraceHistory& h, int64_t tick, float rise, int most = kHistoryTicks);

struct TraceMeasure {
    bool flat = true;      // too little movement to measure
    bool clipped = false;  // some point lay off the screen
    double peak = 0;       // farthest point from the axis, px
    double period = 0;     // ticks; 0 until enough of the trace was seen
    // Ticks at which the trace crossed its middle level upwards and downwards.
    std::vector<double> up, down;
};
// symmetric: the trace swings evenly about the axis ("c.a."), so the axis is
// its middle and half a period is already a measure; otherwise ("c.c.") the
// middle is halfway between its lowest and highest point.
TraceMeasure measureTrace(const TraceHistory& h, bool symmetric);

// Phase of b less phase of a in degrees, in (-180, 180]: positive when b runs
// ahead. NaN while either has no period.
double phaseDifference(const TraceMeasure& a, const TraceMeasure& b);

// The readouts as numbers; NaN where nothing can be measured.
struct ScopeReadings {
    bool shown[3] = {};
    double hz[3];
    double peakDiv[3];
    bool clipped[3] = {};
    double phase[2];  // L2 less L1, L3 less L2
    ScopeReadings();
};
ScopeReadings scopeReadings(const TraceHistory (&h)[3], const bool (&shown)[3], bool symmetric,
                            const TimeBase& timeBase = kTimeBase);
