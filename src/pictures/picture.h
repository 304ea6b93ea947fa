// SPDX-License-Identifier: MIT
// The machine shown beside the oscilloscope, drawn by the program itself.
#pragma once

#include <QByteArray>
#include <QImage>

// A small generator: stator teeth, coils and the magnet rotor; 411 x 239 px.
QImage machinePicture();
