// SPDX-License-Identifier: MIT
#include "elements/panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

Panel::Panel(ClientArea* container, ElementBox box, Border border, Colour back, int innerUnit, bool canvas)
    : QWidget(container), container_(container), box_(box), border_(border),
      client_(new ClientArea(this, innerUnit, back, canvas, container)) {
    container->addPanel(this, this);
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
    client_->updateContent();
    client_->paintNow();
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
