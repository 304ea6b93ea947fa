// SPDX-License-Identifier: MIT
// The facts of each winding that the parts beside the window need: read here,
// never worked out again from mode numbers.
#pragma once

#include <QString>

// The hub winding's two faces: the generator shows its phase L2 turned over,
// the motor with the letters of its poles.
enum class Hub { None, Generator, Motor };

struct WindingFacts {
    int mode;             // 0..7, the order of the mode buttons
    const char* caption;  // the mode button's caption, untranslated (context "Form1")
    int poles;            // poles of the field image the winding uses
    int coils;            // coils placed (0: the single conductor and turn), at most kCoilLimit
    bool meter;           // the needle meter shows the voltage
    int channels;         // oscilloscope channels shown: bit 0 L1, bit 1 L2, bit 2 L3
    const char* rotor;    // what the rotor view shows, untranslated (context "Form1"): %1 drawn, %2 per phase
    // Coils the rotor view shows, counted by their sides in view, two to a coil:
    // a coil the view's edge cuts in two is the same coil as the one whose other
    // side shows at the other edge.
    int drawn;
    int perPhase;     // of those, in each phase; 0 where the description box gives none
    bool conductor;   // the meter reads one conductor, not the turn (half the swing)
    double phase[3];  // each sine channel's phase against the rotor angle, radians
    Hub hub;          // the hub winding: the channels are its coils' voltages

    bool hubWinding() const { return hub != Hub::None; }

    bool scope() const { return channels != 0; }
    bool shows(int channel) const { return (channels >> channel) & 1; }
    QString translatedCaption() const;
    // The rotor's description with the coils drawn written in.
    QString translatedRotor() const;
};

inline constexpr int kWindingCount = 8;
// The coil strips hold at most this many coils: coil i's sides are strips i
// and i + kCoilLimit; the strips above twice that are the turn's and the hub's.
inline constexpr int kCoilLimit = 26;

// The facts of a mode; a mode outside 0..7 reads as the nearest.
const WindingFacts& windingFacts(int mode);
