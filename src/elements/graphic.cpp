// SPDX-License-Identifier: MIT
#include "elements/graphic.h"

#include <QAccessible>

Graphic::Graphic(GraphicOwner* owner) : owner_(owner) {}

Graphic::~Graphic() {
    if (accessibleId_) QAccessible::deleteAccessibleInterface(accessibleId_);
}

void Graphic::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    owner_->graphicChanged(*this);
    owner_->repaintArea(bounds());
}

// Repaints the union of the old and new bounds so the old place is cleared; a hidden element still
// tells its owner but repaints nothing.
void Graphic::touched(const QRect& before) {
    owner_->graphicChanged(*this);
    if (visible_) owner_->repaintArea(before.united(bounds()));
}

BoxGraphic::BoxGraphic(GraphicOwner* owner, float left, float top, float width, float height)
    : Graphic(owner), left_(left), top_(top), width_(width), height_(height) {}

// Each setter returns early on an equal value, so nothing repaints, and reads the bounds before
// the field changes so that touched() gets the old place.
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

void BoxGraphic::setWidth(float v) {
    if (v == width_) return;
    const QRect before = bounds();
    width_ = v;
    touched(before);
}

// Bounds are not stored: they are mapped afresh through the owner's current mapping, so they
// follow any change of scale.
QRect BoxGraphic::bounds() const { return map().mapRect(left_, top_, width_, height_); }
