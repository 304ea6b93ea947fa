// SPDX-License-Identifier: MIT
// The scene's own colours in the classic look: the traces, the coils, the
// strips and the pole letters all take them from here.
#pragma once

#include "elements/colour.h"

inline constexpr Colour kRed = 0x000000FF, kGreen = 0x0000FF00, kDarkGreen = 0x00008000, kBlue = 0x00FF0000;
inline constexpr Colour kWhite = 0x00FFFFFF, kYellow = 0x0000FFFF;
// L1, L2 and L3: the traces, their legend and the coils of each phase.
inline constexpr Colour kTraceColours[3] = {kRed, kGreen, kBlue};
