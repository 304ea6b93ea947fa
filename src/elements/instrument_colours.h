// SPDX-License-Identifier: MIT
// Colours of the instruments' scales and readouts, kept together so that
// another look can replace them at one place.
#pragma once

#include "elements/elements.h"

// Dotted graticule of the oscilloscope: a khaki grey on the pale yellow
// screen that no trace, dot or axis uses.
inline constexpr Colour kGraticule = 0x0078A8B0;
// Scale text and readouts on the oscilloscope, beside it and on the meter.
inline constexpr Colour kReadoutText = kWindowText;
inline constexpr Colour kMeterScale = kWindowText;
