// SPDX-License-Identifier: MIT
// The oscilloscope's time base: every period, step and time of the sweep is
// worked out from here.
#pragma once

#include <iterator>

struct TimeBase {
    // The timers every time base runs on.
    static constexpr int tickMs = 4;             // period of the oscilloscope's timer
    static constexpr int ticksPerRotorTick = 5;  // the rotor's timer runs this many times slower

    int ticksPerPoint = 1;   // the sweep plots one point every this many ticks
    int pixelsPerPoint = 1;  // and moves this far for each

    static constexpr int rotorTickMs() { return tickMs * ticksPerRotorTick; }
    constexpr int msPerPoint() const { return tickMs * ticksPerPoint; }
    constexpr double secondsPerPixel() const { return msPerPoint() / 1000.0 / pixelsPerPoint; }
    constexpr int msAcross(int pixels) const { return pixels / pixelsPerPoint * msPerPoint(); }
    constexpr double pointsPerSecond() const { return 1000.0 / msPerPoint(); }
    constexpr bool operator==(const TimeBase&) const = default;
};

// The choices a teacher has (T): 200 ms, 400 ms and 1 s a division of 50 px.
// The slowest holds two periods of the slowest speed on the screen.
inline constexpr TimeBase kTimeBases[] = {{1, 1}, {2, 1}, {5, 1}};
inline constexpr int kTimeBaseCount = int(std::size(kTimeBases));
inline constexpr TimeBase kTimeBase = kTimeBases[0];  // the one at start
// Rotor ticks a second, 50: the rotor moves its speed in px at each.
inline constexpr int kRotorTicksPerSecond = 1000 / TimeBase::rotorTickMs();
