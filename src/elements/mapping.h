// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>

// Nearest whole pixel of a coordinate given in a container unit.
int toPixel(double value, int unit);

// Font by point size, set in pixels so the layout does not follow the dpi.
QFont elementFont(const char* family, double points);

// Position and size of a windowed element, in its container's unit.
struct ElementBox {
    float left = 0, top = 0, width = 0, height = 0;
};

// From a container's unit to its widget's pixels. The root client area holds
// the one factor from layout pixels to device pixels (display scale times
// zoom); every container maps its edges through it in scene coordinates, so
// edges that meet in the layout meet on the screen at any factor.
struct Mapping {
    int unit = 1;         // container units per layout pixel
    double scale = 1.0;   // device pixels per layout pixel
    QPointF origin;       // the container's origin, in layout pixels from the scene's
    QPoint deviceOrigin;  // the whole pixel its widget starts at
    // Whole pixel of a coordinate, and its unrounded place (for lines).
    int mapX(double v) const;
    int mapY(double v) const;
    QPointF mapPoint(double x, double y) const;
    QRect mapRect(double left, double top, double width, double height) const;
    // A thin border, at least one pixel on every side.
    int borderPixels() const;
    // Font of the given points at the current scale.
    QFont scaledFont(const QFont& base) const;
};
