// SPDX-License-Identifier: MIT
// The program's icon, drawn by the program itself.
#pragma once

#include <QByteArray>
#include <QImage>

// A rotor and a coil, size x size px with a transparent background.
QImage iconPicture(int size);
// The same icon as an SVG document, for the desktop entry.
QByteArray iconSvg();
