// SPDX-License-Identifier: MIT
// Arithmetic of the rotor tick, free of the window.
#pragma once

#include <cstdint>

// The value that stands for pi throughout the model, the one the program has
// always used: the rotor angle, the phases and the rates all take it, so that
// they agree with each other.
inline constexpr double kModelPi = 3.1415;

inline constexpr int kFieldPeriod = 987;  // px of one full turn of the field image
inline constexpr int kFieldRows = 353;    // rows copied into the rotor view
// px of one pole: the turn shared out among the image's poles (123.375 with 8).
inline constexpr double polePitch(int poles) { return double(kFieldPeriod) / poles; }

struct ScrollCopy {
    int srcX, dstX, width;
};
struct ScrollCopies {
    int count = 0;
    ScrollCopy copy[2]{};
};

// The block copies that make view column c show image column (p + c) mod 987.
// Positions past one turn (987..996, possible for one tick) are taken modulo
// the period so that no copy reaches beyond the image's 987 columns.
ScrollCopies scrollCopies(int p);

// Position after one tick: the old one reduced to one turn, plus the speed.
double advanceScroll(double scrollPos, double speed);

// Electrical angle of a scroll position, in kModelPi's radians.
double rotorAngle(double scrollPos, int16_t poleCount);
