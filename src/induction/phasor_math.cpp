// SPDX-License-Identifier: MIT
#include "induction/phasor_math.h"

#include "induction/induction_math.h"
#include "induction/meter_scale_math.h"
#include "scope/scope_math.h"
#include "windings/winding_table.h"

#include <cmath>
#include <numbers>

namespace {

// The conductors' voltages as phasors at angle 0: a signal Im(z e^{i theta})
// reads Im z at 0 and Re z at a quarter turn.
struct Sides {
    Complex E[9];
};
Sides sides(int32_t pitchOffset, double polePitch) {
    const Signals at0 = conductorSignals(0, pitchOffset, polePitch);
    const Signals quarter = conductorSignals(std::numbers::pi / 2, pitchOffset, polePitch);
    Sides s;
    for (int k = 0; k < 9; ++k) s.E[k] = Complex(quarter.E[k], at0.E[k]);
    return s;
}

// Coils 3, 4 and 5 of the hub winding: first side less second side.
struct HubCoils {
    Complex c3, c4, c5;
};
HubCoils hubCoils() {
    const Sides s = sides(0, 1);  // the turn's pitch places E1 alone, which no hub coil uses
    return {s.E[3] - s.E[6], s.E[4] - s.E[7], s.E[5] - s.E[8]};
}

}  // namespace

ChannelAmplitudes channelAmplitudes(int mode) {
    ChannelAmplitudes a;
    auto set = [&a](int ch, Complex z) {
        a.present[ch] = true;
        a.z[ch] = z;
    };
    const WindingFacts& facts = windingFacts(mode);
    if (facts.hubWinding()) {
        // Coils 3, 4 and 5 in series, the middle one reversed; the hub winding shows it turned over.
        const HubCoils c = hubCoils();
        const Complex sum = c.c3 - c.c4 + c.c5;
        set(0, 0);
        set(1, facts.hub == Hub::Generator ? -sum : sum);
        set(2, 0);
        return a;
    }
    for (int ch = 0; ch < 3; ++ch)
        if (facts.shows(ch)) set(ch, std::polar(100.0, facts.phase[ch]));
    return a;
}

PhasorSet phasors(int mode, double rotorAngle, double speed, int32_t pitchOffset, double polePitch) {
    PhasorSet s;
    s.reference = std::polar(1.0, rotorAngle);
    // Amplitudes at angle 0 first: their angles hold at speed 0 too.
    auto add = [&s](const char* name, PhasorColour colour, Complex z, bool sum) {
        s.phasor[s.count++] = {name, colour, z, sum, phaseDegrees(z, 1)};
    };
    double perCount = speed * traceVolts(1, 1);
    const WindingFacts& facts = windingFacts(mode);
    if (facts.meter) {
        s.meter = true;
        perCount = meterReading(1, speed, facts.conductor);
        const Sides turn = sides(facts.conductor ? 0 : pitchOffset, polePitch);
        const Complex e0 = turn.E[0], e1 = turn.E[1];
        if (facts.conductor) {
            add("E0", PhasorColour::L1, e0 - e1, true);
        } else {
            add("E0", PhasorColour::L1, e0, false);
            add("E1", PhasorColour::L3, e1, false);
            add("E0 − E1", PhasorColour::Reading, e0 - e1, true);
        }
        s.fullScale = meterReading(2 * std::abs(e0), 10, facts.conductor);
    } else if (facts.hubWinding()) {
        const double turn = facts.hub == Hub::Generator ? -1 : 1;
        const HubCoils h = hubCoils();
        const Complex c3 = turn * h.c3, c4 = -turn * h.c4, c5 = turn * h.c5;
        add("B3", PhasorColour::Coil3, c3, false);
        add("−B4", PhasorColour::Coil4, c4, false);
        add("B5", PhasorColour::Coil5, c5, false);
        add("L2", PhasorColour::L2, c3 + c4 + c5, true);
        s.fullScale = std::abs(channelAmplitudes(mode).z[1]) * 10 * traceVolts(1, 1);
    } else {
        static const char* const names[3] = {"L1", "L2", "L3"};
        const ChannelAmplitudes a = channelAmplitudes(mode);
        for (int ch = 0; ch < 3; ++ch)
            if (a.present[ch]) add(names[ch], PhasorColour(ch), a.z[ch], false);
        s.fullScale = 100 * 10 * traceVolts(1, 1);
    }
    for (int i = 0; i < s.count; ++i) s.phasor[i].at *= perCount * s.reference;
    return s;
}

int phaseDegrees(Complex z, Complex reference) {
    if (z == Complex(0) || reference == Complex(0)) return 0;
    int d = int(std::lround(std::arg(z / reference) * 180 / std::numbers::pi));
    if (d <= -180) d += 360;
    return d;
}
