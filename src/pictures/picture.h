// SPDX-License-Identifier: MIT
// Pictures drawn by the program itself: the machine shown beside the
// oscilloscope and the program's icon.
#pragma once

#include <QByteArray>
#include <QImage>

// A small generator: stator teeth, coils and the magnet rotor; 411 x 239 px.
QImage machinePicture();
// The icon: a rotor and a coil, size x size px with a transparent background.
QImage iconPicture(int size);
// The same icon as an SVG document, for the desktop entry.
QByteArray iconSvg();
