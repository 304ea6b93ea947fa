/*
 * Implements the window's elements: graphics painted by their ClientArea, panels that nest one
 * ClientArea in another, and thin wrappers over Qt's buttons, text box and timer. Positions are
 * kept in layout units and turned into pixels by toPixel with the owner's unit. Each setter takes
 * the bounds before the change and asks the owner to repaint old and new areas, only while the
 * element is visible. A ClientArea made as a canvas keeps an RGB32 image that segments are drawn
 * into; its paintEvent copies the image to the screen, then paints every visible graphic over it
 * in list order. Colours are packed values that toQColor turns into QColor, with a flagged form
 * for palette roles.
 */
#include "shell/elements.h"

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
    // The high bit marks a palette role: its low byte picks Base for 5, Text for 8, and Button for
    // any other value.
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFFu) {
        case 5: return pal.color(QPalette::Base);
        case 8: return pal.color(QPalette::Text);
        default: return pal.color(QPalette::Button);
        }
    }
    // Otherwise the low byte is red, the next green and the third blue; the top byte is ignored
    // and the colour is opaque.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

int toPixel(double value, int unit) {
    // Rounds half up: 7 layout units at unit 2 give floor(3.5 + 0.5) = 4 px, and -2.5 at unit 1
    // gives -2.
    return int(std::floor(value / unit + 0.5));
}

QFont elementFont(const char* family, double points) {
    // Both classic faces map to the metric-compatible sans of the desktop.
    (void)family;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Points to pixels at 96 per inch: 12 pt becomes 16 px.
    f.setPixelSize(int(std::lround(points * 4.0 / 3.0)));
    // Every element font is bold.
    f.setBold(true);
    return f;
}

// ---- Graphic ---------------------------------------------------------------

Graphic::Graphic(ClientArea* owner) : owner_(owner) {}

int Graphic::unit() const { return owner_->unit(); }

void Graphic::setVisible(bool v) {
    // An unchanged visibility requests no repaint.
    if (v == visible_) return;
    visible_ = v;
    // Repaints in both directions: to draw the graphic, or to uncover what lay under it.
    owner_->update(bounds());
}

void Graphic::touched(const QRect& before) {
    // The union of old and new bounds repaints the place it left as well; a hidden graphic asks
    // for nothing.
    if (visible_) owner_->update(before.united(bounds()));
}

// ---- Line ------------------------------------------------------------------

Line::Line(ClientArea* owner, float x1, float y1, float x2, float y2, int16_t width, Colour colour)
    : Graphic(owner), x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(width), colour_(colour) {}

void Line::set(float& field, float v) {
    if (field == v) return;
    // Bounds taken before the change, so that touched can cover both positions.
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
    // A colour change keeps the geometry, so the current bounds alone are repainted.
    if (visible_) owner_->update(bounds());
}

void Line::paint(QPainter& p) const {
    // A width of zero or less still draws one pixel.
    const int w = std::max<int>(1, width_);
    // From 3 px up the ends are square, reaching half the width past each end point; thinner lines
    // end flat.
    QPen pen(toQColor(colour_), w, Qt::SolidLine, w >= 3 ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int u = unit();
    p.drawLine(QPoint(toPixel(x1_, u), toPixel(y1_, u)), QPoint(toPixel(x2_, u), toPixel(y2_, u)));
}

QRect Line::bounds() const {
    const int u = unit();
    const int ax = toPixel(x1_, u), ay = toPixel(y1_, u), bx = toPixel(x2_, u), by = toPixel(y2_, u);
    // Margin of half the pen plus 2 px around the end points: width 6 gives 5 px on every side,
    // enough for square caps.
    const int m = std::max<int>(1, width_) / 2 + 2;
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

QRect BoxGraphic::bounds() const {
    const int u = unit();
    const int x = toPixel(left_, u), y = toPixel(top_, u);
    // The right and bottom edges are rounded on their own rather than adding a rounded width, so
    // boxes that touch in layout units also touch in pixels.
    return QRect(x, y, toPixel(double(left_) + width_, u) - x, toPixel(double(top_) + height_, u) - y);
}

// ---- Label -----------------------------------------------------------------

Label::Label(ClientArea* owner, float left, float top, float width, float height, QString caption,
             const LabelStyle& style)
    : BoxGraphic(owner, left, top, width, height), caption_(std::move(caption)), style_(style),
      font_(elementFont(style.family, style.points)) {}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    // A new caption keeps the box, so only the current bounds are repainted.
    if (visible_) owner_->update(bounds());
}

void Label::paint(QPainter& p) const {
    QRect r = bounds();
    if (!style_.transparent) p.fillRect(r, toQColor(style_.back));
    if (style_.border == Border::Thin) {
        p.setPen(toQColor(kWindowText));
        p.setBrush(Qt::NoBrush);
        // The border is drawn inside the box, one pixel short on the right and bottom for the 1 px
        // pen, and the text is then kept inside it.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font_);
    p.setPen(toQColor(style_.fore));
    // The style's alignment is joined to top alignment and word wrap.
    p.drawText(r, int(style_.align | Qt::AlignTop | Qt::TextWordWrap), caption_);
}

// ---- Shape -----------------------------------------------------------------

Shape::Shape(ClientArea* owner, float left, float top, float width, float height, Colour fill)
    : BoxGraphic(owner, left, top, width, height), fill_(fill) {}

void Shape::paint(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(fill_));
    // The ellipse fills the box; brush and antialiasing are reset after, since the same painter
    // goes on to the next graphics.
    p.drawEllipse(QRectF(bounds()));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// ---- Image -----------------------------------------------------------------

Image::Image(ClientArea* owner, float left, float top, float width, float height, QImage picture)
    : BoxGraphic(owner, left, top, width, height), picture_(std::move(picture)) {}

void Image::paint(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The picture is stretched to the box, scaled smoothly.
    p.drawImage(QRectF(bounds()), picture_);
}

// ---- ClientArea ------------------------------------------------------------

ClientArea::ClientArea(QWidget* parent, int unit, Colour back, bool canvas)
    : QWidget(parent), unit_(unit), back_(back) {
    // Only the canvases are declared opaque: opaque children punch holes in
    // their parent's paint region, and a canvas under dozens of strips would
    // then be copied in thousands of slivers.
    if (canvas) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A 1×1 placeholder makes canvas_ non-null, which is what marks this area as a canvas
        // everywhere below; resizeCanvas gives it its real size.
        canvas_ = QImage(1, 1, QImage::Format_RGB32);
    }
}

void ClientArea::setBackColor(Colour c) {
    if (c == back_) return;
    back_ = c;
    // A canvas keeps its pixels until it is next cleared or resized; only the uncovered background
    // changes at once.
    update();
}

void ClientArea::resizeCanvas() {
    if (canvas_.isNull()) return;
    const qreal dpr = qApp->devicePixelRatio();
    // Sized in device pixels: a 500×215 area at ratio 2 gives 1000×430, and never less than 1×1.
    const QSize s(std::max(1, int(std::lround(width() * dpr))), std::max(1, int(std::lround(height() * dpr))));
    // Same size and ratio keep what was drawn; otherwise the canvas is replaced and filled with
    // the background, losing it.
    if (canvas_.size() == s && canvas_.devicePixelRatio() == dpr) return;
    canvas_ = QImage(s, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(dpr);
    canvas_.fill(toQColor(back_));
}

void ClientArea::clearCanvas() {
    if (canvas_.isNull()) return;
    canvas_.fill(toQColor(back_));
    update();
}

void ClientArea::drawSegment(float x1, float y1, float x2, float y2, Colour c) {
    if (canvas_.isNull()) return;
    {
        // The painter ends with this block, so the line is in the canvas before the repaint is
        // asked for.
        QPainter p(&canvas_);
        p.setRenderHint(QPainter::Antialiasing, false);
        // A 1 px flat-capped pen without antialiasing, so a segment from x to x + 1 on a pixel's
        // middle sets just that pixel.
        p.setPen(QPen(toQColor(c), 1, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(x1, y1, x2, y2));
    }
    // Dirty area: the segment's box grown by 2 px each way and clipped to the widget.
    const QRect r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
    update(r.intersected(rect()));
}

namespace {

// Copies the canvas rows straight into the window's backing image when the
// painter writes to one of the same format at the same scale: a plain row copy,
// where QPainter would convert, clip span by span and wake its thread pool.
bool copyToBackingImage(QPainter& p, const QImage& canvas, const QRegion& region) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // Only a painter writing to a QImage, as a raster backing store does, can take the direct
    // copy.
    if (!device || device->devType() != QInternal::Image) return false;
    auto* target = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    // Same format at 32 bits, no device pixel ratio on either image and no more than a
    // translation, so each canvas row maps onto one target row byte for byte.
    if (target->format() != canvas.format() || target->depth() != 32 || canvas.devicePixelRatio() != 1 ||
        target->devicePixelRatio() != 1 || t.type() > QTransform::TxTranslate)
        return false;
    const QPoint offset(qRound(t.dx()), qRound(t.dy()));
    // The region is in widget coordinates; the painter's translation moves it onto the backing
    // image.
    QRegion allowed = region.translated(offset);
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty()) allowed &= systemClip;
    allowed &= target->rect();
    // Clipped to the system clip, the target and the canvas, so every row copied lies inside both
    // images.
    allowed &= canvas.rect().translated(offset);
    for (const QRect& r : allowed) {
        // Four bytes per pixel, as the depth check guarantees.
        const size_t bytes = size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(target->scanLine(y) + size_t(r.left()) * 4,
                        canvas.constScanLine(y - offset.y()) + size_t(r.left() - offset.x()) * 4, bytes);
    }
    return true;
}

}  // namespace

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!canvas_.isNull()) {
        // When the direct copy does not apply, QPainter draws the canvas in bands.
        if (!copyToBackingImage(p, canvas_, e->region())) {
            // Bands of under 2^13 pixels: Qt hands larger copies to its thread
            // pool, and waking the pool costs several times the copy itself.
            const qreal dpr = canvas_.devicePixelRatio();
            for (const QRect& r : e->region()) {
                // Rows per band keep width × rows × ratio² under 8192 device pixels, less one: a
                // 500 px wide rectangle at ratio 1 gives 16 - 1 = 15 rows, and never fewer than
                // one.
                const int band = std::max(1, int((1 << 13) / (dpr * dpr) / std::max(1, r.width())) - 1);
                for (int y = r.top(); y <= r.bottom(); y += band) {
                    const QRect part(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
                    // The source is in canvas device pixels, the target in widget pixels.
                    const QRectF src(part.x() * dpr, part.y() * dpr, part.width() * dpr, part.height() * dpr);
                    p.drawImage(QRectF(part), canvas_, src);
                }
            }
        }
    } else {
        // An area without a canvas just fills the dirty rectangle with its background.
        p.fillRect(e->rect(), toQColor(back_));
    }
    const QRect area = e->rect();
    for (const auto& g : graphics_) {
        // Painted in list order, later graphics over earlier ones; those outside the dirty
        // rectangle are skipped.
        if (g->visible() && g->bounds().intersects(area)) g->paint(p);
    }
}

// ---- Panel -----------------------------------------------------------------

Panel::Panel(ClientArea* container, ElementBox box, Border border, Colour back, int innerUnit, bool canvas)
    : QWidget(container), containerUnit_(container->unit()), box_(box), border_(border),
      client_(new ClientArea(this, innerUnit, back, canvas)) {
    // Placing first gives the client its size, which resizeCanvas reads.
    place();
    client_->resizeCanvas();
}

void Panel::place() {
    // The box is in the container's units, taken once at construction.
    const int u = containerUnit_;
    const int x = toPixel(box_.left, u), y = toPixel(box_.top, u);
    // Clamped at zero in case rounded edges cross.
    const int w = std::max(0, toPixel(double(box_.left) + box_.width, u) - x);
    const int h = std::max(0, toPixel(double(box_.top) + box_.height, u) - y);
    setGeometry(x, y, w, h);
    const int b = border_ == Border::Thin ? 1 : 0;
    // A thin border leaves a 1 px frame for this panel's own paintEvent; the client covers the
    // rest.
    client_->setGeometry(b, b, std::max(0, w - 2 * b), std::max(0, h - 2 * b));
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
    // Sending the update request at once makes Qt paint the pending region before this returns.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(client_, &request);
}

void Panel::paintEvent(QPaintEvent*) {
    // Without a border the client covers the whole panel and nothing is drawn here.
    if (border_ != Border::Thin) return;
    QPainter p(this);
    p.setPen(toQColor(kWindowText));
    // One pixel in from the right and bottom, since a 1 px pen draws the rectangle one pixel
    // larger.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- plain windowed elements ----------------------------------------------

void placeWidget(QWidget* w, ClientArea* container, ElementBox box) {
    const int u = container->unit();
    const int x = toPixel(box.left, u), y = toPixel(box.top, u);
    // Edges rounded on their own, as BoxGraphic::bounds does.
    w->setGeometry(x, y, toPixel(double(box.left) + box.width, u) - x, toPixel(double(box.top) + box.height, u) - y);
}

OptionButton::OptionButton(ClientArea* container, ElementBox box, const QString& caption, QFont font, bool selected)
    : ToggleButton(caption, container) {
    setFont(font);
    setChecked(selected);
    // The group is kept by hand rather than by QButtonGroup, which would let
    // Tab reach only the selected option.
    container->options().push_back(this);
    connect(this, &QAbstractButton::toggled, this, [this, container](bool on) {
        if (!on) return;
        // Turning one on turns off every other checked option of the container; the off signal
        // that follows returns at once, so nothing recurses.
        for (OptionButton* other : container->options())
            if (other != this && other->isChecked()) other->setChecked(false);
    });
    placeWidget(this, container, box);
}

void OptionButton::nextCheckState() {
    // A click only turns an option on; a selected one stays on until another option is chosen.
    if (!isChecked()) setChecked(true);
}

ToggleButton::ToggleButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
    setAccessibleName(caption);
    // Fusion's pressed shade alone is hard to tell from a raised button. The
    // palette is made once: the style caches its drawings by palette.
    pressed_ = palette();
    // The pressed look is the button colour with its value divided by 1.3.
    pressed_.setColor(QPalette::Button, pressed_.color(QPalette::Button).darker(130));
}

void ToggleButton::paintEvent(QPaintEvent*) {
    // Selected options and a set check box look pressed in, as a button held down.
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = text();
    // No default or flat features: every toggle draws as a plain push button.
    opt.features = QStyleOptionButton::None;
    if (isChecked()) {
        opt.state |= QStyle::State_Sunken | QStyle::State_On;
        // A checked button draws sunken in the darker palette; one merely held down is sunken in
        // its own.
        opt.palette = pressed_;
    }
    if (isDown()) opt.state |= QStyle::State_Sunken;
    p.drawControl(QStyle::CE_PushButton, opt);
}

CheckBox::CheckBox(ClientArea* container, ElementBox box, const QString& caption, QFont font)
    : ToggleButton(caption, container) {
    setFont(font);
    placeWidget(this, container, box);
}

CommandButton::CommandButton(ClientArea* container, ElementBox box, const QString& caption, QFont font)
    : QPushButton(caption, container) {
    setFont(font);
    // Without auto-default, taking focus never makes it the button that Enter presses.
    setAutoDefault(false);
    setAccessibleName(caption);
    placeWidget(this, container, box);
}

TextBox::TextBox(ClientArea* container, ElementBox box, const QString& text, QFont font) : QPlainTextEdit(container) {
    setFont(font);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on instead of typing a tab character.
    setTabChangesFocus(true);
    setAccessibleName(QStringLiteral("Descrizione"));
    placeWidget(this, container, box);
    // text_ starts empty, so an empty initial text leaves the box untouched.
    setText(text);
}

void TextBox::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    QString shown = t;
    // Windows line breaks are shown as single breaks, while text_ keeps the text as given, so
    // comparing against it uses the unconverted form.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    // Accepts only a non-null source with non-empty text.
    return source && source->hasText() && !source->text().isEmpty();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // Qt's own insertion looks at the first format without checking there is
    // one; an empty clipboard source would crash it. Hand it the text alone.
    if (!canInsertFromMimeData(source)) return;
    // A fresh container holding the plain text and nothing else.
    QMimeData text;
    text.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&text);
}

// ---- Timer -----------------------------------------------------------------

Timer::Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer) : QObject(parent) {
    // A precise timer keeps to the millisecond interval rather than a coarse one.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this, f = std::move(onTimer)] {
        // The count goes up before the callback, so the callback runs with this tick already
        // counted.
        ++ticks_;
        f();
    });
    if (enabled) timer_.start();
}

void Timer::setEnabled(bool e) {
    // Asking for the present state does nothing, so enabling a running timer does not restart its
    // interval.
    if (e == timer_.isActive()) return;
    if (e)
        timer_.start();
    else
        timer_.stop();
}
