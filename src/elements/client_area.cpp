// SPDX-License-Identifier: MIT
#include "elements/client_area.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ClientArea::ClientArea(QWidget* parent, int unit, Colour back, bool canvas, ClientArea* container)
    : QWidget(parent), unit_(unit), back_(back), root_(container ? container->root_ : this) {
    // Only the window's own client area makes an announcer; nested areas reach it through root_.
    if (root_ == this) announcer_ = std::make_unique<Announcer>(this);
    // Only the canvases are declared opaque: opaque children punch holes in
    // their parent's paint region, and a canvas under dozens of strips would
    // then be copied in thousands of slivers.
    if (canvas) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        canvas_.emplace(paintColour(back_, ColourUse::Back));
    }
}

void ClientArea::setBackColor(Colour c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void ClientArea::setScheme(const ColourScheme& s) {
    // The scheme lives on the root alone, so a nested area or an unchanged scheme does nothing
    // here.
    if (root_ != this || s == scheme_) return;
    scheme_ = s;
    // Not findChildren<ClientArea*>: without a meta-object of its own it
    // would hand back every widget.
    std::vector<ClientArea*> areas{this};
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* a = dynamic_cast<ClientArea*>(w)) areas.push_back(a);
    for (ClientArea* a : areas) {
        // The layer's picture was painted in the old colours, so it is dropped and drawn again on
        // next use.
        a->layer_.invalidate();
        if (a->canvas_) a->canvas_->recolour(s, a->paintColour(a->back_, ColourUse::Back), a->mapping());
        a->update();
    }
}

void ClientArea::addPanel(PlacedElement* p, QWidget* w) {
    panels_.push_back(p);
    panelWidgets_.push_back(w);
    // Panels join the reading order as widgets, with no graphic.
    entries_.push_back(Entry{nullptr, w});
}

void ClientArea::announceChange(Graphic* g) { announcer().changed(g); }

void ClientArea::graphicChanged(const Graphic& g) {
    // Only elements drawn on the layer make its cached picture stale.
    if (g.drawsOnLayer()) layer_.invalidate();
}

void ClientArea::setStandingLayer(bool on) {
    if (on == layerOn_) return;
    layerOn_ = on;
    update();
}

const StandingLayer* ClientArea::usableLayer() {
    // The canvas composes it only into a plain image at one pixel a device pixel.
    const qreal dpr = qApp->devicePixelRatio();
    // With no canvas, the layer turned off, no layered elements or a scale other than one device
    // pixel per pixel, elements are painted one by one instead.
    if (!canvas_ || !layerOn_ || layered_ == 0 || dpr != 1) return nullptr;
    // The layer's picture is drawn again only when the canvas's size or scale has changed since it
    // was last drawn.
    if (!layer_.validFor(canvas_->size(), dpr))
        layer_.draw(canvas_->size(), dpr, [this](QPainter& p) {
            for (size_t i = 0; i < layered_; ++i)
                if (graphics_[i]->visible()) graphics_[i]->paint(p);
        });
    return layer_.empty() ? nullptr : &layer_;
}

const QRegion& ClientArea::openRegion() {
    panelRects_.clear();
    for (QWidget* w : panelWidgets_)
        if (!w->isHidden()) panelRects_.push_back(w->geometry());
    // The region is worked out again only when the shown panels or the widget's rectangle differ
    // from last time; the swap keeps this call's rectangles for the next comparison.
    if (panelRects_ != panelRectsSeen_ || openRect_ != rect()) {
        open_ = QRegion(rect());
        for (const QRect& r : panelRects_) open_ -= r;
        std::swap(panelRects_, panelRectsSeen_);
        openRect_ = rect();
    }
    return open_;
}

void ClientArea::updateContent() {
    // While the layer is in use, the panels' areas are left out of the update.
    if (usableLayer()) update(openRegion());
    else update();
}

void ClientArea::paintNow() {
    // Sending the update request at once makes Qt paint the pending dirty region now, without
    // waiting for the event loop.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

void ClientArea::resizeCanvas() {
    if (!canvas_) return;
    const qreal dpr = qApp->devicePixelRatio();
    // Device size rounded to whole pixels and at least 1 by 1: a width of 301 at scale 1.5 is
    // 451.5, which rounds to 452.
    const QSize s(std::max(1, int(std::lround(width() * dpr))), std::max(1, int(std::lround(height() * dpr))));
    canvas_->resize(s, dpr, mapping());
    // The layer's picture is made at the canvas's size, so a resize makes it stale.
    layer_.invalidate();
}

void ClientArea::clearCanvas() {
    if (!canvas_) return;
    canvas_->clear(paintColour(back_, ColourUse::Back));
    update();
}

void ClientArea::setUnderlay(std::vector<QLineF> lines, Colour c) {
    if (!canvas_) return;
    canvas_->setUnderlay(std::move(lines), c, mapping());
    update();
}

void ClientArea::drawSegment(float x1, float y1, float x2, float y2, Colour c) {
    if (!canvas_) return;
    const QRect r = canvas_->drawSegment(mapping(), QLineF(x1, y1, x2, y2), c);
    // The segment's box is clipped to the widget before it is marked.
    repaintArea(r.intersected(rect()));
}

void ClientArea::repaintArea(const QRect& r) {
    if (!canvas_) {
        update(r);
        return;
    }
    // A canvas marks the box of what changed since its last paint: a growing
    // box joins Qt's dirty region at once, where a trace's and its dots'
    // rectangles, tick after tick, would be merged into a region of many.
    marked_ = marked_.isEmpty() ? r : marked_.united(r);
    update(marked_);
}

void ClientArea::blockCopy(int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    if (canvas_) canvas_->blockCopy(mapping(), x, y, w, h, src, sx, sy);
}

const QImage& ClientArea::scaledPicture(const QImage& picture) {
    return canvas_->scaledPicture(picture, scale() * qApp->devicePixelRatio());
}

void ClientArea::setScale(double s) {
    // `!(s > 0)` also turns away NaN along with zero and negative scales.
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
    for (PlacedElement* p : panels_) p->place();
    resizeCanvas();
    update();
}

void ClientArea::setOrigin(QPointF layout, QPoint device) {
    origin_ = layout;
    deviceOrigin_ = device;
}

void ClientArea::placeChild(QWidget* w, ElementBox box) {
    // The unscaled font is kept, so each relayout scales from it rather than from an already
    // scaled font.
    children_.push_back(Child{w, box, w->font()});
    entries_.push_back(Entry{nullptr, w});
    w->setGeometry(mapRect(box.left, box.top, box.width, box.height));
    w->setFont(scaledFont(w->font()));
}

void ClientArea::movePlaced(QWidget* w, ElementBox box) {
    // Every placed entry for w takes the new box.
    for (Child& c : children_)
        if (c.widget == w) {
            c.box = box;
            w->setGeometry(mapRect(box.left, box.top, box.width, box.height));
        }
}

void ClientArea::paintEvent(QPaintEvent* e) {
    // Cleared at the start of the paint, so marks made after it start a new box.
    marked_ = QRect();
    QPainter p(this);
    size_t first = 0;  // the elements on the layer come with the canvas
    if (canvas_) {
        // When the canvas has composed the layer, the leading layered elements are already in its
        // picture and are skipped.
        if (canvas_->paint(p, e->region(), usableLayer())) first = layered_;
    } else {
        p.fillRect(e->rect(), paintColour(back_, ColourUse::Back));
    }
    const QRect area = e->rect();
    for (size_t i = first; i < graphics_.size(); ++i) {
        const Graphic& g = *graphics_[i];
        // Elements are tested against the event's bounding rectangle, not its exact region.
        if (g.visible() && g.bounds().intersects(area)) g.paint(p);
    }
}
