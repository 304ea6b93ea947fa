// SPDX-License-Identifier: MIT
#include "elements/canvas.h"

#include "elements/colour.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Columns taken from the far edge on each side of a picture before it is
// scaled, so that the smoothing runs on across the wrap.
constexpr int kWrapColumns = 4;
// Spare scaled columns past the right edge: rounding a copy's edges to device
// pixels may ask for one or two more than the picture's width times the factor.
constexpr int kSpareColumns = 2;
// Copies kept unmade at most; a rotor tick makes two.
constexpr size_t kMaxCopies = 4;
// Segments kept for drawing again; a full sweep draws about 1500.
constexpr size_t kMaxSegments = 8192;
// Segments waiting for one painter at most; the oscilloscope's ticks between
// two frames draw about 15.
constexpr size_t kMaxPending = 256;

int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }

// Row addresses by hand: scanLine() checks for a shared copy on every row.
void copyRows(QImage& to, QPoint at, const QImage& from, QPoint src, QSize size) {
    const size_t bytes = size_t(size.width()) * 4;
    const qsizetype toStride = to.bytesPerLine(), fromStride = from.bytesPerLine();
    const uchar* f = from.constBits() + src.y() * fromStride + size_t(src.x()) * 4;
    uchar* t = to.bits() + at.y() * toStride + size_t(at.x()) * 4;
    for (int r = 0; r < size.height(); ++r, f += fromStride, t += toStride) std::memcpy(t, f, bytes);
}

// An opaque RGB32 pixel (0xffRRGGBB) has the same bytes in the premultiplied
// format, which is what most backing stores (X11's among them) hold.
bool takesCanvasBytes(QImage::Format target) {
    return target == QImage::Format_RGB32 || target == QImage::Format_ARGB32_Premultiplied;
}

// The painter's target when it is a plain 32-bit image at the canvas's scale,
// with the canvas's offset in it; null otherwise.
QImage* plainTarget(QPainter& p, const QImage& canvas, QPoint& offset) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* target = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (!takesCanvasBytes(target->format()) || canvas.format() != QImage::Format_RGB32 ||
        canvas.devicePixelRatio() != 1 || target->devicePixelRatio() != 1 || t.type() > QTransform::TxTranslate)
        return nullptr;
    offset = QPoint(qRound(t.dx()), qRound(t.dy()));
    return target;
}

}  // namespace

Canvas::Canvas(QColor back) : image_(1, 1, QImage::Format_RGB32), back_(back) { image_.fill(back_); }

void Canvas::resize(QSize device, qreal dpr, const Mapping& m) {
    flushSegments();
    const double factor = m.scale * dpr;
    if (image_.size() == device && image_.devicePixelRatio() == dpr && factor == factor_) return;
    QImage fresh(device, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    const bool stretch = !segmentsComplete_ && copies_.empty() && image_.width() > 1;
    if (stretch) {
        // Pixels nothing can draw again are stretched, smoothed.
        QPainter p(&fresh);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(device) / dpr), image_);
    } else {
        fresh.fill(back_);
    }
    image_ = std::move(fresh);
    factor_ = factor;
    prepareUnderlay(m);
    if (!stretch) fillBack();
    // Nothing scaled for the old factor stays.
    if (scaledFactor_ != factor_) scaled_ = QImage();
    if (!stretch)
        for (const Segment& s : segments_) drawOne(m, s);
    for (Copy& c : copies_) place(c, m);
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [](const Copy& c) { return c.dst.isEmpty(); }),
                  copies_.end());
}

void Canvas::clear(QColor back) {
    pending_.clear();
    back_ = back;
    copies_.clear();
    segments_.clear();
    segmentsComplete_ = true;
    fillBack();
}

void Canvas::fillBack() {
    // An underlay made on another background would show that one.
    if (!underlayImage_.isNull() && underlayImage_.size() == image_.size() && underlayBack_ == back_)
        image_ = underlayImage_;
    else image_.fill(back_);
}

const QImage& Canvas::scaledPicture(const QImage& source, double factor) {
    if (scaledKey_ == source.cacheKey() && scaledFactor_ == factor && !scaled_.isNull()) return scaled_;
    const int w = source.width(), h = source.height();
    QImage padded(w + 2 * kWrapColumns, h, QImage::Format_RGB32);
    {
        QPainter p(&padded);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(kWrapColumns, 0, source);
        p.drawImage(QPoint(0, 0), source, QRect(w - kWrapColumns, 0, kWrapColumns, h));
        p.drawImage(QPoint(w + kWrapColumns, 0), source, QRect(0, 0, kWrapColumns, h));
    }
    scaled_ = QImage();  // the old one goes before the new one is made
    QImage out(std::max(1, roundHalfUp(w * factor) + kSpareColumns), std::max(1, roundHalfUp(h * factor)),
               QImage::Format_RGB32);
    {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.scale(factor, factor);
        p.drawImage(QPointF(-kWrapColumns, 0), padded);
    }
    scaled_ = std::move(out);
    scaledKey_ = source.cacheKey();
    scaledFactor_ = factor;
    return scaled_;
}

const QImage& Canvas::picture(const Copy& c) const {
    const bool direct = factor_ == 1.0 && c.source.format() == QImage::Format_RGB32;
    return direct ? c.source : scaled_;
}

void Canvas::place(Copy& c, const Mapping& m) {
    const bool direct = factor_ == 1.0 && c.source.format() == QImage::Format_RGB32;
    const QImage& pic = direct ? c.source : scaledPicture(c.source, factor_);
    const qreal dpr = image_.devicePixelRatio();
    auto devX = [&](double v) { return roundHalfUp(m.mapPoint(v, 0).x() * dpr); };
    auto devY = [&](double v) { return roundHalfUp(m.mapPoint(0, v).y() * dpr); };
    // Source limits of the unscaled picture, at the device's resolution.
    const int srcW = direct ? pic.width()
                            : std::min(pic.width(), roundHalfUp(c.source.width() * factor_) + kSpareColumns);
    const int srcH = direct ? pic.height() : std::min(pic.height(), roundHalfUp(c.source.height() * factor_));
    const int dx = devX(c.x), dy = devY(c.y);
    const int dw = devX(c.x + c.w) - dx, dh = devY(c.y + c.h) - dy;
    int px = roundHalfUp(c.sx * factor_), py = roundHalfUp(c.sy * factor_);
    // Rounding may ask for a column or two past the picture's edge: take them
    // from one step further left, which the wrap makes the same picture.
    const int over = px + dw - srcW;
    if (!direct && over > 0 && over <= kSpareColumns && px >= over) px -= over;
    const int left = std::max({0, -px, -dx});
    const int top = std::max({0, -py, -dy});
    const int right = std::min({dw, srcW - px, image_.width() - dx});
    const int bottom = std::min({dh, srcH - py, image_.height() - dy});
    if (right <= left || bottom <= top) {
        c.dst = QRect();
        return;
    }
    c.dst = QRect(dx + left, dy + top, right - left, bottom - top);
    c.pic = QPoint(px + left, py + top);
}

void Canvas::blockCopy(const Mapping& m, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    if (src.isNull() || w <= 0 || h <= 0) return;
    flushSegments();
    // One source at a time: copies from an earlier one become the canvas's own.
    if (!copies_.empty() && copies_.front().source.cacheKey() != src.cacheKey()) releaseSources();
    Copy c{src, x, y, w, h, sx, sy, {}, {}};
    place(c, m);
    if (c.dst.isEmpty()) return;
    copies_.push_back(std::move(c));
    // Copies that newer ones hide are gone; past the bound the oldest is made.
    QRegion newer;
    for (size_t i = copies_.size(); i-- > 0;) {
        const QRect d = copies_[i].dst;
        if (i + 1 < copies_.size() && (QRegion(d) - newer).isEmpty()) copies_.erase(copies_.begin() + i);
        else newer += d;
    }
    if (copies_.size() > kMaxCopies) {
        make(copies_.front());
        copies_.erase(copies_.begin());
        segmentsComplete_ = false;
    }
}

void Canvas::make(const Copy& c) {
    ++copiesMade_;
    copyRows(image_, c.dst.topLeft(), picture(c), c.pic, c.dst.size());
}

void Canvas::makeAll() {
    flushSegments();
    for (const Copy& c : copies_) make(c);
}

const QImage& Canvas::image() {
    makeAll();
    return image_;
}

void Canvas::releaseSources() {
    makeAll();
    if (!copies_.empty()) segmentsComplete_ = false;
    copies_.clear();
    scaled_ = QImage();
    scaledKey_ = 0;
    scaledFactor_ = 0;
}

int Canvas::heldPictures() const { return (copies_.empty() ? 0 : 1) + (scaled_.isNull() ? 0 : 1); }

Canvas::Stroke Canvas::stroke(const Mapping& m, const Segment& s) const {
    const QColor c = s.scene ? toQColor(scheme_.map(*s.scene, ColourUse::Trace)) : s.colour;
    const int w = m.borderPixels() * (s.scene ? scheme_.traceWidth() : 1);
    return Stroke{QLineF(m.mapPoint(s.line.x1(), s.line.y1()), m.mapPoint(s.line.x2(), s.line.y2())), c, w};
}

void Canvas::drawStrokes(QImage& target, const Stroke* first, size_t count) {
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Stroke* k = first; k != first + count; ++k) {
        p.setPen(QPen(k->colour, k->width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(k->line);
    }
}

void Canvas::drawOne(QImage& target, const Mapping& m, const Segment& s) {
    ++segmentsDrawn_;
    const Stroke k = stroke(m, s);
    drawStrokes(target, &k, 1);
}

void Canvas::flushSegments() {
    if (pending_.empty()) return;
    drawStrokes(image_, pending_.data(), pending_.size());
    pending_.clear();
}

QRect Canvas::drawSegment(const Mapping& m, QLineF layout, QColor c) { return addSegment(m, Segment{layout, c, {}}); }

QRect Canvas::drawSegment(const Mapping& m, QLineF layout, Colour c) { return addSegment(m, Segment{layout, {}, c}); }

QRect Canvas::addSegment(const Mapping& m, const Segment& s) {
    // A segment lies over what was copied: the copies become the canvas's own.
    if (!copies_.empty()) releaseSources();
    if (segmentsComplete_ && segments_.size() < kMaxSegments) segments_.push_back(s);
    else segmentsComplete_ = false;
    // Drawn with the others of its frame, by one painter, when the picture is next needed.
    ++segmentsDrawn_;
    pending_.push_back(stroke(m, s));
    if (pending_.size() >= kMaxPending) flushSegments();
    const int w = m.borderPixels() * scheme_.traceWidth();
    const QLineF& l = s.line;
    const QPointF a = m.mapPoint(l.x1(), l.y1()), b = m.mapPoint(l.x2(), l.y2());
    return QRectF(a, b).normalized().toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
}

void Canvas::recolour(const ColourScheme& scheme, QColor back, const Mapping& m) {
    flushSegments();
    scheme_ = scheme;
    // A copied picture keeps its own colours, and pixels nothing can draw
    // again (a released picture's) stay.
    if (!copies_.empty() || !segmentsComplete_) return;
    back_ = back;
    prepareUnderlay(m);
    fillBack();
    for (const Segment& s : segments_) drawOne(m, s);
}

void Canvas::setUnderlay(std::vector<QLineF> lines, Colour c, const Mapping& m) {
    flushSegments();
    underlay_ = std::move(lines);
    underlayColour_ = c;
    prepareUnderlay(m);
    // Without it, what shows now goes at the next clear.
    if (underlay_.empty()) return;
    if (copies_.empty() && segmentsComplete_) {
        fillBack();
        for (const Segment& s : segments_) drawOne(m, s);
    } else {
        // What cannot be drawn again keeps its pixels; the underlay goes over it.
        for (const QLineF& l : underlay_) drawOne(m, Segment{l, {}, underlayColour_});
    }
}

void Canvas::prepareUnderlay(const Mapping& m) {
    if (underlay_.empty()) {
        underlayImage_ = QImage();
        return;
    }
    underlayImage_ = QImage(image_.size(), QImage::Format_RGB32);
    underlayImage_.setDevicePixelRatio(image_.devicePixelRatio());
    underlayImage_.fill(back_);
    underlayBack_ = back_;
    for (const QLineF& l : underlay_) drawOne(underlayImage_, m, Segment{l, {}, underlayColour_});
}

bool Canvas::paintDirect(QPainter& p, const QRegion& region, const StandingLayer* layer) {
    flushSegments();
    QPoint offset;
    QImage* target = plainTarget(p, image_, offset);
    if (!target) return false;
    QRegion rest = region.translated(offset);
    const QRegion systemClip = p.paintEngine()->systemClip();
    if (!systemClip.isEmpty()) rest &= systemClip;
    rest &= target->rect();
    rest &= image_.rect().translated(offset);
    // Newest copy first; what no copy covers comes from the canvas's own image.
    std::optional<StandingLayer::Composer> composer;
    if (layer) composer.emplace(*layer, *target, offset);
    const auto write = [&](const QRect& r, const QImage& from, QPoint at) {
        if (composer) composer->compose(r, from, at);
        else copyRows(*target, r.topLeft(), from, at, r.size());
    };
    for (size_t i = copies_.size(); i-- > 0 && !rest.isEmpty();) {
        const Copy& c = copies_[i];
        const QRect dst = c.dst.translated(offset);
        const QRegion part = rest & dst;
        for (const QRect& r : part) write(r, picture(c), c.pic + (r.topLeft() - dst.topLeft()));
        rest -= part;
    }
    for (const QRect& r : rest) write(r, image_, r.topLeft() - offset);
    return true;
}

bool Canvas::paint(QPainter& p, const QRegion& region, const StandingLayer* layer) {
    if (layer && layer->empty()) layer = nullptr;
    if (paintDirect(p, region, layer)) return layer != nullptr;
    makeAll();
    // Bands of under 2^13 pixels: Qt hands larger copies to its thread pool,
    // and waking the pool costs several times the copy itself.
    const qreal dpr = image_.devicePixelRatio();
    for (const QRect& r : region) {
        const int band = std::max(1, int((1 << 13) / (dpr * dpr) / std::max(1, r.width())) - 1);
        for (int y = r.top(); y <= r.bottom(); y += band) {
            const QRect part(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
            const QRectF src(part.x() * dpr, part.y() * dpr, part.width() * dpr, part.height() * dpr);
            p.drawImage(QRectF(part), image_, src);
        }
    }
    return false;
}
