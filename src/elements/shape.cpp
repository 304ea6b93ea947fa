// SPDX-License-Identifier: MIT
#include "elements/shape.h"

#include <QPainter>

Shape::Shape(GraphicOwner* owner, float left, float top, float width, float height, Colour fill)
    : BoxGraphic(owner, left, top, width, height), fill_(fill) {}

void Shape::paint(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // The owner maps the stored colour for its Fill use, so the active palette decides what is
    // painted.
    p.setBrush(owner_->paintColour(fill_, ColourUse::Fill));
    p.drawEllipse(QRectF(bounds()));
    // Brush and antialiasing are reset for graphics painted next on the same painter.
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
}
