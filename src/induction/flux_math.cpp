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

Phasor meterFlux(int mode, double rotorAngle, int32_t pitchOffset, double polePitch) {
    // At speed 1 the reading is per unit of speed, and so is the rate.
    const PhasorSet s = phasors(mode, rotorAngle, 1, pitchOffset, polePitch);
    const Phasor& reading = s.phasor[s.count - 1];
    const Complex flux = Complex(0, 1) * reading.at / electricalRate(1, windingFacts(mode).poles);
    return {"Φ", reading.colour, flux, false, phaseDegrees(flux, s.reference), true};
}

double meterFluxFullScale(int mode) {
    return phasors(mode, 0, 10, 0, polePitch(8)).fullScale / electricalRate(10, windingFacts(mode).poles);
}

float fluxTop(double flux, float axisY) { return float(axisY - flux / kFluxPerDiv * kScopeDivY); }
