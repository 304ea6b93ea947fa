// SPDX-License-Identifier: MIT
// Colours of the instruments' scales and readouts, kept together so that
// another look can replace them at one place.
#pragma once

#include "elements/colour.h"

// The oscilloscope's pale yellow screen, on which every palette keeps its
// traces legible; the phasor view stands on it too.
inline constexpr Colour kScopeScreen = 0x00C0FFFF;
// Dotted graticule of the oscilloscope: a khaki grey on the pale yellow
// screen that no trace, dot or axis uses.
inline constexpr Colour kGraticule = 0x0078A8B0;
// Scale text and readouts on the oscilloscope, beside it and on the meter.
inline constexpr Colour kReadoutText = kWindowText;
inline constexpr Colour kMeterScale = kWindowText;
