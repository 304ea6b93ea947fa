// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Largest field image accepted, in pixels per side; a header claiming more is
// refused before anything is allocated for it.
inline constexpr int kMaxFieldSide = 4096;

// Colour of the pixels a damaged file leaves out: the rotor view's own
// background, as where no image reaches.
inline constexpr QRgb kMissingFieldPixel = 0xFFE0E0E0u;

// Reads a BMP file into the pixel format of the rotor canvas. A null image
// when the file is missing, not a regular file, not a BMP, damaged beyond its
// header or absurdly large.
QImage loadFieldImage(const QString& path);
