// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <cstdint>

// 32-bit colour: blue * 65536 + green * 256 + red, or with the top bit set the
// low byte names a desktop colour (5 window background, 8 window text).
using Colour = uint32_t;
inline constexpr Colour kWindowBackground = 0x80000005u;
inline constexpr Colour kWindowText = 0x80000008u;
inline constexpr Colour kButtonFace = 0x8000000Fu;
QColor toQColor(Colour c);
