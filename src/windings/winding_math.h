// SPDX-License-Identifier: MIT
// Coil layouts, colours and descriptions of the windings, free of the window.
#pragma once

#include "elements/classic_colours.h"

#include <QString>

#include <cstdint>

// Nearest integer, a value exactly halfway going to the even neighbour.
int32_t roundHalfEven32(double v);
int16_t roundHalfEven16(double v);

// Colour of coil i when the phases repeat every n coils in groups; keeps the
// previous colour where the fraction i / n falls in none of the three bands.
int32_t phaseColour(int i, int n, int32_t previous);

// Description of the multi-coil windings, entries 0 to 4, lines joined by CR LF.
QString windingText(int entry);

struct CoilSpec {
    double left;        // x of the first side's left edge
    double span;        // first side to second side
    int16_t thickness;  // end-turn width; the strips are 3 px wider
    double offset;      // from left to where the end turns meet the first side
    int32_t colour;
};

// Number of coils a multi-coil mode (2 to 7) places, indices 0 upwards.
int coilCount(int mode);
// Coil i of a multi-coil mode; previousColour is the colour of coil i - 1 (0 before the first).
CoilSpec coilSpec(int mode, int i, double polePitch, int32_t previousColour);
