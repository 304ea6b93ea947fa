// SPDX-License-Identifier: MIT
// The rotating phasors behind what the instruments show, free of the window.
// A phasor z stands for the signal Im(z): turned by the rotor angle, its
// projection on the vertical axis is the signal's value at that moment.
#pragma once

#include <complex>
#include <cstdint>

using Complex = std::complex<double>;

// Which colour a phasor is drawn in: a trace's, the reading's or a hub coil's.
enum class PhasorColour { L1, L2, L3, Reading, Coil3, Coil4, Coil5 };

struct Phasor {
    const char* name;  // a symbol, the same in every language (UTF-8)
    PhasorColour colour;
    Complex at;         // now, in the instrument's units
    bool sum;           // the sum (or difference) of the others
    int degrees;        // against the rotor angle, whatever the speed (see phaseDegrees)
    bool flux = false;  // a flux linkage, in the instrument's units times seconds
};

struct PhasorSet {
    Phasor phasor[5] = {};
    int count = 0;
    bool meter = false;     // units: mV of the meter, else u of the oscilloscope
    double fullScale = 1;   // the longest phasor at the highest speed, for a fixed drawing scale
    Complex reference = 1;  // the unit phasor of the rotor angle, e^{i theta}
};

// The parts of a signal as amplitudes at angle 0, in the trace's counts
// (100 for a sine channel): the signal is Im(z e^{i theta}).
struct ChannelAmplitudes {
    bool present[3] = {};
    Complex z[3] = {};
};
ChannelAmplitudes channelAmplitudes(int mode);

// The phasors of a winding mode at a rotor angle and speed; pitchOffset and
// polePitch place the second side of the single turn. The lone conductor is
// one arrow, its own voltage as at full pitch: the needle's reading.
PhasorSet phasors(int mode, double rotorAngle, double speed, int32_t pitchOffset, double polePitch);

// Angle of a phasor against the reference, in whole degrees within (-180, 180].
int phaseDegrees(Complex z, Complex reference);
