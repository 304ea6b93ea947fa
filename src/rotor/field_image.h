#pragma once

#include <QImage>
#include <QString>

// Largest field image accepted, in pixels per side; a header claiming more is
// refused before anything is allocated for it.
inline constexpr int kMaxFieldSide = 8192;

// Reads a BMP file into the pixel format of the rotor canvas. A null image
// when the file is missing, not a BMP, damaged or absurdly large.
QImage loadFieldImage(const QString& path);
