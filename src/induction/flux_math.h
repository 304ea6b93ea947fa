// SPDX-License-Identifier: MIT
// The flux linkage of each oscilloscope channel, free of the window: the flux
// whose rate of change is the trace's voltage, e = -dPhi/dt.
#pragma once

#include "induction/phasor_math.h"

#include <cstdint>

// Rate of the electrical angle in rad/s: the rotor moves speed px every 20 ms
// and one turn of 987 px spans poles x pi radians.
double electricalRate(double speed, int poles);

struct ChannelFlux {
    bool present[3] = {};
    double value[3] = {};  // u x s
};
// Flux linkage of each channel the mode plots, at a rotor angle; it does not
// depend on the speed.
ChannelFlux channelFlux(int mode, double rotorAngle);

// The flux linked by the meter's turn, or by the lone conductor as at full
// pitch, as a phasor "Φ" in mV·s: e = −dΦ/dt, so the needle's voltage runs a
// quarter period behind it. It does not depend on the speed; a narrower turn
// links less.
Phasor meterFlux(int mode, double rotorAngle, int32_t pitchOffset, double polePitch);
// The flux that one full-pitch turn (or the conductor) links: the longest "Φ".
double meterFluxFullScale(int mode);

// The flux's drawing scale: 0.1 u x s a division of 25 px, so that a sine
// channel swings about 1.6 divisions and the hub phase 3.6.
inline constexpr double kFluxPerDiv = 0.1;
// Top of a flux point on the screen whose axis is axisY.
float fluxTop(double flux, float axisY);
