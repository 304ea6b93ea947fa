// SPDX-License-Identifier: MIT
#include "pictures/picture_math.h"

#include <QString>

#include <algorithm>
#include <cmath>

QPointF polar(QPointF c, double r, double deg) {
    // Sine for x and minus cosine for y put 0° straight up and 90° to the right: polar(c, 10, 90)
    // is c + (10, 0).
    return {c.x() + r * std::sin(deg * kDeg), c.y() - r * std::cos(deg * kDeg)};
}

QPainterPath ringSector(QPointF c, double r0, double r1, double a0, double a1) {
    // One step per 2° of arc, at least 2: an arc of 22° gives 11 steps.
    const int steps = std::max(2, int(std::ceil(std::abs(a1 - a0) / 2.0)));
    QPainterPath path;
    path.moveTo(polar(c, r1, a0));
    for (int i = 1; i <= steps; ++i) path.lineTo(polar(c, r1, a0 + (a1 - a0) * i / steps));
    // The inner arc runs back from a1 to a0, so the outline closes without crossing itself.
    for (int i = steps; i >= 0; --i) path.lineTo(polar(c, r0, a0 + (a1 - a0) * i / steps));
    path.closeSubpath();
    return path;
}

QPainterPath disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QFont boldFont(double pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(true);
    return f;
}

QRadialGradient shaded(QPointF c, double r, QColor light, QColor base, QColor dark) {
    // A light from the upper left gives every part the same sense of depth.
    QRadialGradient g(c, r, c + QPointF(-0.45 * r, -0.45 * r));
    g.setColorAt(0.0, light);
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, dark);
    return g;
}
