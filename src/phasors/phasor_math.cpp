// SPDX-License-Identifier: MIT
#include "phasors/phasor_math.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = 3.1415;  // the model's own value, so that phasors and traces agree
constexpr double kConductor = 50;

// 50 sin(theta + phase) as a phasor at angle 0.
Complex side(double phase) { return std::polar(kConductor, phase); }

// One unit of speed moves a count of the trace by 1/500 u (25 px a division, a point is speed x value / 20 px).
constexpr double kUPerCount = 1.0 / 500;

}  // namespace

ChannelAmplitudes channelAmplitudes(int mode) {
    ChannelAmplitudes a;
    const double third = 6.283 / 3;
    auto set = [&a](int ch, Complex z) {
        a.present[ch] = true;
        a.z[ch] = z;
    };
    switch (mode) {
    case 2: set(0, 100); break;
    case 3:
        set(0, 100);
        set(1, std::polar(100.0, kPi / 2));
        break;
    case 4:
    case 5:
        set(0, 100);
        set(1, std::polar(100.0, third));
        set(2, std::polar(100.0, -third));
        break;
    case 6:
    case 7: {
        // Coils 3, 4 and 5 in series, the middle one reversed; the hub winding shows it turned over.
        const Complex e3 = side(1.3 * kPi), e4 = side(0.37 * kPi), e5 = side(1.5 * kPi), e8 = side(0.6 * kPi);
        const Complex sum = (e3 - e4) - (e4 - e5) + (e5 - e8);
        set(0, 0);
        set(1, mode == 6 ? -sum : sum);
        set(2, 0);
        break;
    }
    default: break;
    }
    return a;
}

PhasorSet phasors(int mode, double rotorAngle, double speed, int32_t pitchOffset, double polePitch) {
    PhasorSet s;
    s.reference = std::polar(1.0, rotorAngle);
    // Amplitudes at angle 0 first: their angles hold at speed 0 too.
    auto add = [&s](const char* name, PhasorColour colour, Complex z, bool sum) {
        s.phasor[s.count++] = {name, colour, z, sum, phaseDegrees(z, 1)};
    };
    double perCount = speed * kUPerCount;
    if (mode == 0 || mode == 1) {
        // The meter reads 100 x speed x (E0 - E1) / 8000 mV for the conductor, / 4000 for the turn.
        s.meter = true;
        perCount = 100 * speed / (mode == 0 ? 8000 : 4000);
        const Complex e0 = side(0), e1 = side(kPi + pitchOffset * kPi / polePitch);
        add("E0", PhasorColour::L1, e0, false);
        add("E1", PhasorColour::L3, e1, false);
        add("E0 − E1", PhasorColour::Reading, e0 - e1, true);
        s.fullScale = 100 * 10 * (2 * kConductor) / (mode == 0 ? 8000 : 4000);
    } else if (mode == 6 || mode == 7) {
        const double turn = mode == 6 ? -1 : 1;
        const Complex e3 = side(1.3 * kPi), e4 = side(0.37 * kPi), e5 = side(1.5 * kPi), e8 = side(0.6 * kPi);
        const Complex c3 = turn * (e3 - e4), c4 = -turn * (e4 - e5), c5 = turn * (e5 - e8);
        add("B3", PhasorColour::L1, c3, false);
        add("−B4", PhasorColour::L3, c4, false);
        add("B5", PhasorColour::Reading, c5, false);
        add("L2", PhasorColour::L2, c3 + c4 + c5, true);
        s.fullScale = std::abs(channelAmplitudes(mode).z[1]) * 10 * kUPerCount;
    } else {
        static const char* const names[3] = {"L1", "L2", "L3"};
        const ChannelAmplitudes a = channelAmplitudes(mode);
        for (int ch = 0; ch < 3; ++ch)
            if (a.present[ch]) add(names[ch], PhasorColour(ch), a.z[ch], false);
        s.fullScale = 100 * 10 * kUPerCount;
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
