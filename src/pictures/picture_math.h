// SPDX-License-Identifier: MIT
// Drawing helpers shared by the program's own pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>

#include <numbers>

inline constexpr double kDeg = std::numbers::pi / 180.0;

inline constexpr QRgb kNorth = 0xffd6302c;
inline constexpr QRgb kSouth = 0xff2662c8;
inline constexpr QRgb kCopper = 0xffcd7632;
inline constexpr QRgb kCopperDark = 0xff783a12;
inline constexpr QRgb kCopperLight = 0xfff6b670;

// Angles in degrees, clockwise from "up", as on a screen with y pointing down.
QPointF polar(QPointF c, double r, double deg);
// A ring between the radii r0 and r1 from angle a0 to a1.
QPainterPath ringSector(QPointF c, double r0, double r1, double a0, double a1);
QPainterPath disc(QPointF c, double r);
QFont boldFont(double pixels);
// A light from the upper left gives every part the same sense of depth.
QRadialGradient shaded(QPointF c, double r, QColor light, QColor base, QColor dark);
