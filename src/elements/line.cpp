// SPDX-License-Identifier: MIT
#include "elements/line.h"

#include "elements/mapping.h"
#include <QPainter>
#include <algorithm>
#include <cmath>

Line::Line(GraphicOwner* owner, float x1, float y1, float x2, float y2, int16_t width, Colour colour)
    : Graphic(owner), x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(width), colour_(colour) {}

void Line::set(float& field, float v) {
    if (field == v) return;
    const QRect before = bounds();
    field = v;
    touched(before);
}

void Line::setX1(float v) { set(x1_, v); }
void Line::setY1(float v) { set(y1_, v); }
void Line::setX2(float v) { set(x2_, v); }
void Line::setY2(float v) { set(y2_, v); }

void Line::setBorderWidth(int16_t w) {
    if (w == width_) return;
    const QRect before = bounds();
    width_ = w;
    touched(before);
}

void Line::setBorderColor(Colour c) {
    if (c == colour_) return;
    colour_ = c;
    owner_->graphicChanged(*this);
    if (visible_) owner_->repaintArea(bounds());
}

namespace {

// End point in the container's pixels: whole pixels in pixel containers, like
// the other elements; 1/15 px in the fine ones, so the needle turns smoothly.
QPointF linePoint(float x, float y, int unit) {
    if (unit == 1) return QPointF(toPixel(x, 1), toPixel(y, 1));
    return QPointF(double(x) / unit, double(y) / unit);
}

}  // namespace

void Line::paint(QPainter& p) const {
    const int w = std::max<int>(1, width_);
    const Mapping m = map();
    const int u = m.unit;
    const double s = m.scale;
    // A point names the pixel it is the corner of; both end pixels belong to
    // the line, so the line runs between their centres and half a pixel on.
    // All of this is in the container's pixels; the mapping comes last.
    QPointF a = linePoint(x1_, y1_, u) + QPointF(0.5, 0.5);
    QPointF b = linePoint(x2_, y2_, u) + QPointF(0.5, 0.5);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF along = len > 0 ? d / len : QPointF(1, 0);
    QPointF across(-along.y(), along.x());
    if (across.x() + across.y() < 0) across = -across;
    // Even widths centre on a pixel edge: a straight line covers whole rows.
    if (w % 2 == 0) {
        a -= across * 0.5;
        b -= across * 0.5;
    }
    // Straight lines end on pixel edges, thick ones w / 2 whole pixels past
    // their end pixels; slanted thick ones end round, so that two strokes
    // meeting at an apex join without a spike.
    const bool straight = d.x() == 0 || d.y() == 0;
    Qt::PenCapStyle cap = Qt::RoundCap;
    if (w < 3 || straight) {
        const double reach = 0.5 + (w >= 3 ? w / 2 : 0);
        a -= along * reach;
        b += along * reach;
        cap = Qt::FlatCap;
    }
    const auto toDevice = [&](QPointF q) { return m.mapPoint(q.x() * u, q.y() * u); };
    const QColor colour = owner_->paintColour(colour_, ColourUse::Stroke);
    p.save();
    if (straight) {
        const QRectF r = QRectF(a, b).normalized().adjusted(-across.x() * w / 2, -across.y() * w / 2,
                                                            across.x() * w / 2, across.y() * w / 2);
        const QRect whole = r.toRect();
        if (QRectF(whole) == r) {
            // Whole pixels map edge by edge, as the panels do: crisp at any scale.
            const QRect dev(QPoint(m.mapX(whole.left() * u), m.mapY(whole.top() * u)),
                            QPoint(m.mapX((whole.right() + 1) * u) - 1, m.mapY((whole.bottom() + 1) * u) - 1));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(dev, colour);
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.fillRect(QRectF(toDevice(r.topLeft()), toDevice(r.bottomRight())), colour);
        }
    } else if (cap == Qt::RoundCap) {
        paintCached(p, QLineF(toDevice(a), toDevice(b)), w * s, colour);
    } else {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour, w * s, Qt::SolidLine, cap));
        p.drawLine(QLineF(toDevice(a), toDevice(b)));
    }
    p.restore();
}

void Line::paintCached(QPainter& p, const QLineF& l, double w, const QColor& colour) const {
    // Smoothing a thick round-ended stroke costs several times a copy of its
    // pixels, and the rotor view repaints its end turns on every tick: the
    // stroke is kept as an image at device resolution until it changes.
    const QTransform t = p.deviceTransform();
    const QPen pen(colour, w, Qt::SolidLine, Qt::RoundCap);
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(pen);
        p.drawLine(l);
        return;
    }
    const QRectF box =
        QRectF(l.p1(), l.p2()).normalized().adjusted(-w / 2.0 - 1, -w / 2.0 - 1, w / 2.0 + 1, w / 2.0 + 1);
    const QRect device = t.mapRect(box).toAlignedRect();
    const CacheKey key{l, w, colour.rgba(), t.m11(), t.dx() - std::floor(t.dx()), t.dy() - std::floor(t.dy())};
    if (!(key == cacheKey_) || cache_.isNull()) {
        cache_ = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
        cache_.fill(Qt::transparent);
        QPainter q(&cache_);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setTransform(t * QTransform::fromTranslate(-device.left(), -device.top()));
        q.setPen(pen);
        q.drawLine(l);
        q.end();
        cache_.setDevicePixelRatio(t.m11());
        cacheKey_ = key;
    }
    p.drawImage(t.inverted().map(QPointF(device.topLeft())), cache_);
}

QRect Line::bounds() const {
    const Mapping to = map();
    const int ax = to.mapX(x1_), ay = to.mapY(y1_), bx = to.mapX(x2_), by = to.mapY(y2_);
    // Generous: caps, half-pixel ends and the antialiased fringe, at any scale.
    const int m = int(std::ceil((std::max<int>(1, width_) + 2) * to.scale)) + 2;
    return QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)))
        .adjusted(-m, -m, m, m);
}
