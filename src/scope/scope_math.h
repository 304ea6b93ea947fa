// SPDX-License-Identifier: MIT
// Channel values and dot heights of the oscilloscope, free of the window.
#pragma once

#include <cstdint>

inline constexpr float kScopeAxisY = 104;
inline constexpr int kScopeSweep = 500;
inline constexpr int kScopeDivX = 50;  // px per division across
inline constexpr int kScopeDivY = 25;  // px per division up and down from the axis

struct ScopeValues {
    bool present[3] = {};
    int16_t value[3] = {};
};
// The channels a winding mode plots, from the state the last rotor tick left.
ScopeValues scopeValues(int16_t mode, double rotorAngle, double hubSum, int16_t hubChannel0, int32_t hubChannel2);

// A channel value as the instrument's voltage in u: a point stands
// speed x value / 20 px from the axis and a unit is a division of 25 px at X 1.
double traceVolts(double speed, double value);

// Top of a beam dot: the axis less the value scaled by speed and gain, with
// negative values turned over in "c.c." coupling.
float dotTop(double speed, int16_t value, int gain, bool rectified);
