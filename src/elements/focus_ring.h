// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

class QWidget;

// The keyboard focus, seen from the back of a classroom: a strong blue ring
// 2 px wide inside r with a white line within, clear on a raised or pressed face.
inline constexpr QRgb kFocusRing = 0x0040D0;
void paintFocusRing(QPainter& p, const QRect& r);
// A frame of the given thickness inside r.
void fillFrame(QPainter& p, const QRect& r, int thickness, const QColor& c);

// A widget drawn for a picture of the scene (grabbed with the property below
// set on an ancestor) shows no focus ring and no hover: a worksheet has no
// keyboard focus and no pointer.
inline constexpr char kPictureProperty[] = "scenePicture";
bool inPicture(const QWidget* w);
bool showsFocus(const QWidget* w);
