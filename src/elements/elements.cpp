// SPDX-License-Identifier: MIT
#include "elements/elements.h"
#include "elements/surfaces.h"

#include <QApplication>
#include <QMimeData>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>
#include <cstring>

QColor toQColor(Colour c) {
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFFu) {
        case 5: return pal.color(QPalette::Base);
        case 8: return pal.color(QPalette::Text);
        default: return pal.color(QPalette::Button);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

int toPixel(double value, int unit) { return int(std::floor(value / unit + 0.5)); }

QFont elementFont(const char* family, double points) {
    // Both classic faces map to the metric-compatible sans of the desktop.
    (void)family;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
    f.setBold(true);
    return f;
}

namespace {

void fillFrame(QPainter& p, const QRect& r, int thickness, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), thickness), c);
    p.fillRect(QRect(r.left(), r.bottom() + 1 - thickness, r.width(), thickness), c);
    p.fillRect(QRect(r.left(), r.top(), thickness, r.height()), c);
    p.fillRect(QRect(r.right() + 1 - thickness, r.top(), thickness, r.height()), c);
}

}  // namespace

void paintFocusRing(QPainter& p, const QRect& r) {
    fillFrame(p, r, 2, QColor::fromRgb(kFocusRing));
    fillFrame(p, r.adjusted(2, 2, -2, -2), 1, Qt::white);
}

// ---- Graphic ---------------------------------------------------------------

Graphic::Graphic(ClientArea* owner) : owner_(owner) {}

void Graphic::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    owner_->update(bounds());
}

void Graphic::touched(const QRect& before) {
    if (visible_) owner_->update(before.united(bounds()));
}

// ---- Line ------------------------------------------------------------------

Line::Line(ClientArea* owner, float x1, float y1, float x2, float y2, int16_t width, Colour colour)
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
    if (visible_) owner_->update(bounds());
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
    const int u = owner_->unit();
    const double s = owner_->scale();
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
    const auto map = [&](QPointF q) { return owner_->mapPoint(q.x() * u, q.y() * u); };
    const QColor colour = toQColor(colour_);
    p.save();
    if (straight) {
        const QRectF r = QRectF(a, b).normalized().adjusted(-across.x() * w / 2, -across.y() * w / 2,
                                                            across.x() * w / 2, across.y() * w / 2);
        const QRect whole = r.toRect();
        if (QRectF(whole) == r) {
            // Whole pixels map edge by edge, as the panels do: crisp at any scale.
            const QRect dev(
                QPoint(owner_->mapX(whole.left() * u), owner_->mapY(whole.top() * u)),
                QPoint(owner_->mapX((whole.right() + 1) * u) - 1, owner_->mapY((whole.bottom() + 1) * u) - 1));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(dev, colour);
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.fillRect(QRectF(map(r.topLeft()), map(r.bottomRight())), colour);
        }
    } else if (cap == Qt::RoundCap) {
        paintCached(p, QLineF(map(a), map(b)), w * s, colour);
    } else {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour, w * s, Qt::SolidLine, cap));
        p.drawLine(QLineF(map(a), map(b)));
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
    const int ax = owner_->mapX(x1_), ay = owner_->mapY(y1_), bx = owner_->mapX(x2_), by = owner_->mapY(y2_);
    // Generous: caps, half-pixel ends and the antialiased fringe, at any scale.
    const int m = int(std::ceil((std::max<int>(1, width_) + 2) * owner_->scale())) + 2;
    return QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)))
        .adjusted(-m, -m, m, m);
}

// ---- BoxGraphic ------------------------------------------------------------

BoxGraphic::BoxGraphic(ClientArea* owner, float left, float top, float width, float height)
    : Graphic(owner), left_(left), top_(top), width_(width), height_(height) {}

void BoxGraphic::setLeft(float v) {
    if (v == left_) return;
    const QRect before = bounds();
    left_ = v;
    touched(before);
}

void BoxGraphic::setTop(float v) {
    if (v == top_) return;
    const QRect before = bounds();
    top_ = v;
    touched(before);
}

QRect BoxGraphic::bounds() const { return owner_->mapRect(left_, top_, width_, height_); }

// ---- Label -----------------------------------------------------------------

Label::Label(ClientArea* owner, float left, float top, float width, float height, QString caption,
             const LabelStyle& style)
    : BoxGraphic(owner, left, top, width, height), caption_(std::move(caption)), style_(style),
      font_(elementFont(style.family, style.points)) {}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    if (visible_) owner_->update(bounds());
}

void Label::paint(QPainter& p) const {
    QRect r = bounds();
    if (!style_.transparent) p.fillRect(r, toQColor(style_.back));
    if (style_.border == Border::Thin) {
        // Four filled bands: a pen would fall between device pixels.
        const int b = owner_->borderPixels();
        fillFrame(p, r, b, toQColor(kWindowText));
        r.adjust(b, b, -b, -b);
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (fontScale_ != owner_->scale()) {
        fontScale_ = owner_->scale();
        font_ = owner_->scaledFont(elementFont(style_.family, style_.points));
    }
    p.setFont(font_);
    p.setPen(toQColor(style_.fore));
    p.drawText(r, int(style_.align | Qt::AlignTop | Qt::TextWordWrap), caption_);
}

// ---- Shape -----------------------------------------------------------------

Shape::Shape(ClientArea* owner, float left, float top, float width, float height, Colour fill)
    : BoxGraphic(owner, left, top, width, height), fill_(fill) {}

void Shape::paint(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(fill_));
    p.drawEllipse(QRectF(bounds()));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// ---- Image -----------------------------------------------------------------

Image::Image(ClientArea* owner, float left, float top, float width, float height, QImage picture)
    : BoxGraphic(owner, left, top, width, height), picture_(std::move(picture)) {}

void Image::paint(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(bounds()), picture_);
}

// ---- ClientArea ------------------------------------------------------------

ClientArea::ClientArea(QWidget* parent, int unit, Colour back, bool canvas, ClientArea* container)
    : QWidget(parent), unit_(unit), back_(back), root_(container ? container->root_ : this) {
    // Only the canvases are declared opaque: opaque children punch holes in
    // their parent's paint region, and a canvas under dozens of strips would
    // then be copied in thousands of slivers.
    if (canvas) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        canvas_ = QImage(1, 1, QImage::Format_RGB32);
    }
}

void ClientArea::setBackColor(Colour c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void ClientArea::resizeCanvas() {
    if (canvas_.isNull()) return;
    const qreal dpr = qApp->devicePixelRatio();
    const QSize s(std::max(1, int(std::lround(width() * dpr))), std::max(1, int(std::lround(height() * dpr))));
    if (canvas_.size() == s && canvas_.devicePixelRatio() == dpr) return;
    QImage fresh(s, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    if (canvas_.width() > 1 && copies_.empty()) {
        // Drawn lines survive a change of scale, smoothed, until they are next drawn.
        QPainter p(&fresh);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(s) / dpr), canvas_);
    } else {
        fresh.fill(toQColor(back_));
    }
    canvas_ = std::move(fresh);
    const std::vector<BlockCopy> copies = std::move(copies_);
    copies_.clear();
    for (const BlockCopy& c : copies) BitBlt(Surface{&canvas_, this}, c.x, c.y, c.w, c.h, &c.source, c.sx, c.sy);
}

void ClientArea::noteCopy(BlockCopy c) {
    // A rotor tick makes at most two copies across the whole width: the last
    // two ticks' copies make the picture.
    constexpr size_t kKept = 4;
    if (copies_.size() == kKept) copies_.erase(copies_.begin());
    copies_.push_back(std::move(c));
}

// ---- mapping -------------------------------------------------------------

namespace {
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }
}  // namespace

void ClientArea::setScale(double s) {
    if (root_ != this || !(s > 0) || s == scale_) return;
    scale_ = s;
    relayout();
}

void ClientArea::relayout() {
    for (const Child& c : children_) {
        const ElementBox& b = c.box;
        c.widget->setGeometry(mapRect(b.left, b.top, b.width, b.height));
        c.widget->setFont(scaledFont(c.font));
    }
    for (Panel* p : panels_) p->place();
    resizeCanvas();
    update();
}

void ClientArea::setOrigin(QPointF layout, QPoint device) {
    origin_ = layout;
    deviceOrigin_ = device;
}

int ClientArea::mapX(double v) const { return roundHalfUp((origin_.x() + v / unit_) * scale()) - deviceOrigin_.x(); }

int ClientArea::mapY(double v) const { return roundHalfUp((origin_.y() + v / unit_) * scale()) - deviceOrigin_.y(); }

QPointF ClientArea::mapPoint(double x, double y) const {
    const double s = scale();
    return QPointF((origin_.x() + x / unit_) * s - deviceOrigin_.x(),
                   (origin_.y() + y / unit_) * s - deviceOrigin_.y());
}

QRect ClientArea::mapRect(double left, double top, double width, double height) const {
    const int x = mapX(left), y = mapY(top);
    return QRect(x, y, std::max(0, mapX(left + width) - x), std::max(0, mapY(top + height) - y));
}

int ClientArea::borderPixels() const { return std::max(1, roundHalfUp(scale())); }

QFont ClientArea::scaledFont(const QFont& base) const {
    QFont f = base;
    if (base.pixelSize() > 0) f.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * scale()))));
    return f;
}

void ClientArea::placeChild(QWidget* w, ElementBox box) {
    children_.push_back(Child{w, box, w->font()});
    w->setGeometry(mapRect(box.left, box.top, box.width, box.height));
    w->setFont(scaledFont(w->font()));
}

const QImage& ClientArea::scaledPicture(const QImage& picture) {
    const double f = scale() * canvas_.devicePixelRatio();
    if (scaledKey_ == picture.cacheKey() && scaledFactor_ == f) return scaled_;
    // A few columns from the far edge on each side keep the smoothing
    // continuous across the wrap.
    constexpr int pad = 4;
    const int w = picture.width(), h = picture.height();
    QImage padded(w + 2 * pad, h, QImage::Format_RGB32);
    {
        QPainter p(&padded);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(pad, 0, picture);
        p.drawImage(QPoint(0, 0), picture, QRect(w - pad, 0, pad, h));
        p.drawImage(QPoint(w + pad, 0), picture, QRect(0, 0, pad, h));
    }
    QImage out(std::max(1, roundHalfUp(w * f) + 2), std::max(1, roundHalfUp(h * f)), QImage::Format_RGB32);
    {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.scale(f, f);
        p.drawImage(QPointF(-pad, 0), padded);
    }
    scaled_ = std::move(out);
    scaledKey_ = picture.cacheKey();
    scaledFactor_ = f;
    return scaled_;
}

void ClientArea::clearCanvas() {
    if (canvas_.isNull()) return;
    copies_.clear();
    canvas_.fill(toQColor(back_));
    update();
}

void ClientArea::drawSegment(float x1, float y1, float x2, float y2, Colour c) {
    if (canvas_.isNull()) return;
    const QPointF a = mapPoint(x1, y1), b = mapPoint(x2, y2);
    const int w = borderPixels();
    {
        QPainter p(&canvas_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(toQColor(c), w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(a, b));
    }
    const QRect r = QRectF(a, b).normalized().toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    update(r.intersected(rect()));
}

namespace {

// Copies the canvas rows straight into the window's backing image when the
// painter writes to one of the same format at the same scale: a plain row copy,
// where QPainter would convert, clip span by span and wake its thread pool.
bool copyToBackingImage(QPainter& p, const QImage& canvas, const QRegion& region) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    auto* target = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (target->format() != canvas.format() || target->depth() != 32 || canvas.devicePixelRatio() != 1 ||
        target->devicePixelRatio() != 1 || t.type() > QTransform::TxTranslate)
        return false;
    const QPoint offset(qRound(t.dx()), qRound(t.dy()));
    QRegion allowed = region.translated(offset);
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty()) allowed &= systemClip;
    allowed &= target->rect();
    allowed &= canvas.rect().translated(offset);
    // Row addresses by hand: scanLine() checks for a shared copy on every row.
    uchar* const to = target->bits();
    const uchar* const from = canvas.constBits();
    const qsizetype toStride = target->bytesPerLine(), fromStride = canvas.bytesPerLine();
    for (const QRect& r : allowed) {
        const size_t bytes = size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to + y * toStride + r.left() * 4,
                        from + (y - offset.y()) * fromStride + (r.left() - offset.x()) * 4, bytes);
    }
    return true;
}

}  // namespace

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!canvas_.isNull()) {
        if (!copyToBackingImage(p, canvas_, e->region())) {
            // Bands of under 2^13 pixels: Qt hands larger copies to its thread
            // pool, and waking the pool costs several times the copy itself.
            const qreal dpr = canvas_.devicePixelRatio();
            for (const QRect& r : e->region()) {
                const int band = std::max(1, int((1 << 13) / (dpr * dpr) / std::max(1, r.width())) - 1);
                for (int y = r.top(); y <= r.bottom(); y += band) {
                    const QRect part(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
                    const QRectF src(part.x() * dpr, part.y() * dpr, part.width() * dpr, part.height() * dpr);
                    p.drawImage(QRectF(part), canvas_, src);
                }
            }
        }
    } else {
        p.fillRect(e->rect(), toQColor(back_));
    }
    const QRect area = e->rect();
    for (const auto& g : graphics_) {
        if (g->visible() && g->bounds().intersects(area)) g->paint(p);
    }
}

// ---- Panel -----------------------------------------------------------------

Panel::Panel(ClientArea* container, ElementBox box, Border border, Colour back, int innerUnit, bool canvas)
    : QWidget(container), container_(container), box_(box), border_(border),
      client_(new ClientArea(this, innerUnit, back, canvas, container)) {
    container->addPanel(this);
    place();  // sizes the canvas too
}

void Panel::place() {
    const QRect outer = container_->mapRect(box_.left, box_.top, box_.width, box_.height);
    setGeometry(outer);
    const int b = border_ == Border::Thin ? container_->borderPixels() : 0;
    const int u = container_->unit();
    const QPointF layout = container_->layoutOrigin() +
                           QPointF(double(box_.left) / u + (b ? 1 : 0), double(box_.top) / u + (b ? 1 : 0));
    const QRect inner = outer.adjusted(b, b, -b, -b);
    client_->setOrigin(layout, container_->deviceOrigin() + inner.topLeft());
    client_->setGeometry(b, b, std::max(0, inner.width()), std::max(0, inner.height()));
    // The subtree follows: at a fractional scale its rounding depends on this origin.
    client_->relayout();
}

void Panel::setLeft(float v) {
    if (v == box_.left) return;
    box_.left = v;
    place();
}

void Panel::setTop(float v) {
    if (v == box_.top) return;
    box_.top = v;
    place();
}

void Panel::setWidth(float v) {
    if (v == box_.width) return;
    box_.width = v;
    place();
}

void Panel::setHeight(float v) {
    if (v == box_.height) return;
    box_.height = v;
    place();
}

void Panel::Refresh() {
    // Paints everything pending now, as QWidget::repaint() would, but past
    // the window's frame pacing.
    client_->update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(client_, &request);
}

void Panel::paintEvent(QPaintEvent*) {
    if (border_ != Border::Thin) return;
    // One fill, of which the client area leaves the border showing: cheaper
    // than a stroked rectangle, which goes through the path clipper whenever
    // the paint region is not a plain rectangle, as it is for the strips on
    // the rotor view at every rotor tick.
    QPainter p(this);
    p.fillRect(rect(), toQColor(kWindowText));
}

// ---- plain windowed elements ----------------------------------------------

void placeWidget(QWidget* w, ClientArea* container, ElementBox box) { container->placeChild(w, box); }

OptionButton::OptionButton(ClientArea* container, ElementBox box, const QString& caption, QFont font, bool selected)
    : ToggleButton(caption, container) {
    setFont(font);
    setChecked(selected);
    // The group is kept by hand rather than by QButtonGroup, which would let
    // Tab reach only the selected option.
    container->options().push_back(this);
    connect(this, &QAbstractButton::toggled, this, [this, container](bool on) {
        if (!on) return;
        for (OptionButton* other : container->options())
            if (other != this && other->isChecked()) other->setChecked(false);
    });
    placeWidget(this, container, box);
}

void OptionButton::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

ToggleButton::ToggleButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
    setAccessibleName(caption);
    // Fusion's pressed shade alone is hard to tell from a raised button. The
    // palette is made once: the style caches its drawings by palette.
    pressed_ = palette();
    pressed_.setColor(QPalette::Button, pressed_.color(QPalette::Button).darker(130));
}

void ToggleButton::paintEvent(QPaintEvent*) {
    // Selected options and a set check box look pressed in, as a button held down.
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = text();
    opt.features = QStyleOptionButton::None;
    if (isChecked()) {
        opt.state |= QStyle::State_Sunken | QStyle::State_On;
        opt.palette = pressed_;
    }
    if (isDown()) opt.state |= QStyle::State_Sunken;
    opt.state &= ~QStyle::State_HasFocus;  // our own ring instead of the style's faint one
    p.drawControl(QStyle::CE_PushButton, opt);
    if (hasFocus()) paintFocusRing(p, rect());
}

void ToggleButton::focusInEvent(QFocusEvent* e) {
    // Neighbours in the layout overlap by a pixel: the focused one comes to
    // the top, so that its whole ring shows.
    raise();
    QPushButton::focusInEvent(e);
}

CheckBox::CheckBox(ClientArea* container, ElementBox box, const QString& caption, QFont font)
    : ToggleButton(caption, container) {
    setFont(font);
    placeWidget(this, container, box);
}

CommandButton::CommandButton(ClientArea* container, ElementBox box, const QString& caption, QFont font)
    : QPushButton(caption, container) {
    setFont(font);
    setAutoDefault(false);
    setAccessibleName(caption);
    placeWidget(this, container, box);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, opt);
    if (hasFocus()) paintFocusRing(p, rect());
}

void CommandButton::focusInEvent(QFocusEvent* e) {
    raise();  // as the toggle buttons
    QPushButton::focusInEvent(e);
}

TextBox::TextBox(ClientArea* container, ElementBox box, const QString& text, QFont font) : QPlainTextEdit(container) {
    setFont(font);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAccessibleName(QStringLiteral("Descrizione"));
    placeWidget(this, container, box);
    setText(text);
}

QString TextBox::text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QRect TextBox::shownRect() const {
    // The layout makes the box larger than its panel's inside: only this part shows.
    const QWidget* parent = parentWidget();
    return parent ? rect() & QRect(-pos(), parent->size()) : rect();
}

bool TextBox::event(QEvent* e) {
    const bool handled = QPlainTextEdit::event(e);
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: update(); break;
    case QEvent::Move:
    case QEvent::Resize: {
        // Room for the focus frame inside the shown part, so the text never moves.
        const QRect shown = shownRect();
        setViewportMargins(shown.left() + 2, shown.top() + 2, width() - 1 - shown.right() + 2,
                           height() - 1 - shown.bottom() + 2);
        break;
    }
    case QEvent::Paint: {
        QPainter p(this);
        const QRect shown = shownRect();
        if (hasFocus()) fillFrame(p, shown, 3, QColor::fromRgb(kFocusRing));
        else fillFrame(p, shown.adjusted(1, 1, 0, 0), 2, palette().color(QPalette::Base));
        break;
    }
    default: break;
    }
    return handled;
}

void TextBox::setText(const QString& t) {
    // Compared with what the box shows: whatever the user typed is replaced.
    QString shown = t;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown == toPlainText()) return;
    setPlainText(shown);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText() && !source->text().isEmpty();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // Qt's own insertion looks at the first format without checking there is
    // one; an empty clipboard source would crash it. Hand it the text alone.
    if (!canInsertFromMimeData(source)) return;
    QMimeData text;
    text.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&text);
}
