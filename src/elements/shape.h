// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour.h"
#include "elements/graphic.h"

// Filled circle without outline.
class Shape final : public BoxGraphic {
public:
    Shape(GraphicOwner* owner, float left, float top, float width, float height, Colour fill);
    void paint(QPainter& p) const override;

private:
    // Stored as given; the owner turns it into a painted colour at every paint.
    Colour fill_;
};
