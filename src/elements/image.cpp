// SPDX-License-Identifier: MIT
#include "elements/image.h"

#include <QPainter>

Image::Image(GraphicOwner* owner, float left, float top, float width, float height, QImage picture)
    : BoxGraphic(owner, left, top, width, height), picture_(std::move(picture)) {}

// Stretches the picture over the device bounds with smooth filtering, so its shape follows the box
// and not the image.
void Image::paint(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(bounds()), picture_);
}
