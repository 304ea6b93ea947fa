// SPDX-License-Identifier: MIT
// The oscilloscope's time base: every period, step and time of the sweep is
// worked out from here.
#pragma once

struct TimeBase {
    int tickMs = 4;             // period of the oscilloscope's timer
    int ticksPerRotorTick = 5;  // the rotor's timer runs this many times slower
    int ticksPerPoint = 1;      // the sweep plots one point every this many ticks
    int pixelsPerPoint = 1;     // and moves this far for each

    constexpr int rotorTickMs() const { return tickMs * ticksPerRotorTick; }
    constexpr int msPerPoint() const { return tickMs * ticksPerPoint; }
    constexpr double secondsPerPixel() const { return msPerPoint() / 1000.0 / pixelsPerPoint; }
    constexpr int msAcross(int pixels) const { return pixels / pixelsPerPoint * msPerPoint(); }
};

inline constexpr TimeBase kTimeBase{};
