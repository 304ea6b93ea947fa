// SPDX-License-Identifier: MIT
// The facts of each winding that the parts beside the window need: read here,
// never worked out again from mode numbers.
#pragma once

#include <QString>

struct WindingFacts {
    int mode;             // 0..7, the order of the mode buttons
    const char* caption;  // the mode button's caption, untranslated (context "Form1")
    int poles;            // poles of the field image the winding uses
    int coils;            // coils placed (0: the single conductor and turn)
    bool meter;           // the needle meter shows the voltage
    int channels;         // oscilloscope channels shown: bit 0 L1, bit 1 L2, bit 2 L3
    const char* rotor;    // what the rotor view shows, untranslated (context "Form1")

    bool scope() const { return channels != 0; }
    bool shows(int channel) const { return (channels >> channel) & 1; }
    QString translatedCaption() const;
    QString translatedRotor() const;
};

inline constexpr int kWindingCount = 8;

// The facts of a mode; a mode outside 0..7 reads as the nearest.
const WindingFacts& windingFacts(int mode);
