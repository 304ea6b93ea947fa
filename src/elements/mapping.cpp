// SPDX-License-Identifier: MIT
#include "elements/mapping.h"

#include <algorithm>
#include <cmath>

// Rounds to the nearest whole unit, with halves going up: toPixel(22.5, 15) gives floor(1.5 + 0.5)
// = 2.
int toPixel(double value, int unit) { return int(std::floor(value / unit + 0.5)); }

QFont elementFont(const char* family, double points) {
    // Both classic faces map to the metric-compatible sans of the desktop.
    (void)family;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Points become pixels at 96 per inch: 8.25 pt gives lround(11.0) = 11 px.
    f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
    f.setBold(true);
    return f;
}

namespace {
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }
}  // namespace

// Rounds the absolute scaled position once and only then subtracts the device origin, so edges
// that meet in the layout land on the same device pixel.
int Mapping::mapX(double v) const { return roundHalfUp((origin.x() + v / unit) * scale) - deviceOrigin.x(); }

int Mapping::mapY(double v) const { return roundHalfUp((origin.y() + v / unit) * scale) - deviceOrigin.y(); }

QPointF Mapping::mapPoint(double x, double y) const {
    return QPointF((origin.x() + x / unit) * scale - deviceOrigin.x(),
                   (origin.y() + y / unit) * scale - deviceOrigin.y());
}

// Width and height come from mapping both edges, not from scaling the size, and a negative box is
// clamped to zero.
QRect Mapping::mapRect(double left, double top, double width, double height) const {
    const int x = mapX(left), y = mapY(top);
    return QRect(x, y, std::max(0, mapX(left + width) - x), std::max(0, mapY(top + height) - y));
}

int Mapping::borderPixels() const { return std::max(1, roundHalfUp(scale)); }

QFont Mapping::scaledFont(const QFont& base) const {
    QFont f = base;
    if (base.pixelSize() > 0) f.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * scale))));
    return f;
}
