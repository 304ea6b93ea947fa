// SPDX-License-Identifier: MIT
#include "induction/flux_math.h"

#include "induction/phasor_math.h"
#include "rotor/rotor_math.h"
#include "scope/scope_math.h"
#include "scope/time_base.h"
#include "windings/winding_table.h"

double electricalRate(double speed, int poles) {
    return speed * kRotorTicksPerSecond / kFieldPeriod * (poles * kModelPi);
}

ChannelFlux channelFlux(int mode, double rotorAngle) {
    // v = Im(z e^{i theta}) counts is speed x v / 500 u; Phi = Re(z e^{i theta}) / 500 / (rate per speed)
    // gives -dPhi/dt = that voltage, whatever the speed.
    const double perCount = traceVolts(1, 1) / electricalRate(1, windingFacts(mode).poles);
    const ChannelAmplitudes a = channelAmplitudes(mode);
    const Complex turn = std::polar(1.0, rotorAngle);
    ChannelFlux f;
    for (int ch = 0; ch < 3; ++ch) {
        // A channel that stays on the axis has no flux worth a curve.
        f.present[ch] = a.present[ch] && a.z[ch] != Complex(0);
        f.value[ch] = (a.z[ch] * turn).real() * perCount;
    }
    return f;
}

float fluxTop(double flux, float axisY) { return float(axisY - flux / kFluxPerDiv * kScopeDivY); }
