// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The keyboard focus, seen from the back of a classroom: a strong blue ring
// 2 px wide inside r with a white line within, clear on a raised or pressed face.
inline constexpr QRgb kFocusRing = 0x0040D0;
void paintFocusRing(QPainter& p, const QRect& r);
// A frame of the given thickness inside r.
void fillFrame(QPainter& p, const QRect& r, int thickness, const QColor& c);
