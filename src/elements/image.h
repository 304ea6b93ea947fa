// SPDX-License-Identifier: MIT
#pragma once

#include "elements/graphic.h"
#include <QImage>

// A picture stretched to fill its box.
class Image final : public BoxGraphic {
public:
    Image(GraphicOwner* owner, float left, float top, float width, float height, QImage picture);
    void paint(QPainter& p) const override;

private:
    QImage picture_;
};
