// SPDX-License-Identifier: MIT
#include "rotor/rotor_math.h"

#include <cmath>

ScrollCopies scrollCopies(int p) {
    ScrollCopies c;
    // C++ % keeps the sign of p, so a negative remainder is moved up one period: -10 becomes 977,
    // and 990 becomes 3.
    p %= kFieldPeriod;
    if (p < 0) p += kFieldPeriod;
    if (p > 0) {
        c.count = 2;
        // With p = 900: image columns 900..986 fill view columns 0..86, then image columns 0..899
        // fill view columns 87..986.
        c.copy[0] = {p, 0, kFieldPeriod - p};
        c.copy[1] = {0, kFieldPeriod - p, p};
    } else {
        c.count = 1;
        c.copy[0] = {0, 0, kFieldPeriod};
    }
    return c;
}

double advanceScroll(double scrollPos, double speed) { return std::fmod(scrollPos, double(kFieldPeriod)) + speed; }

double rotorAngle(double scrollPos, int16_t poleCount) {
    const double perTurn = poleCount * kModelPi;
    const double turns = scrollPos / kFieldPeriod;
    return turns * perTurn;
}
