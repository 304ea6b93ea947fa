// SPDX-License-Identifier: MIT
// Where the phasor view stands beside the main window, and how large it may be.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top left of a window of outer size view beside the main window's frame
// main, inside area: on its right where there is room, else on its left, else
// over the area's lower right corner, away from the rotor at the scene's top.
QPoint placeBeside(const QRect& main, QSize view, const QRect& area, int gap = 8);

// The largest of wanted (a scale factor) at which a window of layout size base
// with frame around it fits in room.
double fittingViewScale(double wanted, QSize base, QMargins frame, QSize room);
