// SPDX-License-Identifier: MIT
#include "elements/graphic.h"

#include "elements/client_area.h"

#include <QAccessible>

Graphic::Graphic(ClientArea* owner) : owner_(owner) {}

Graphic::~Graphic() {
    if (accessibleId_) QAccessible::deleteAccessibleInterface(accessibleId_);
}

void Graphic::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    owner_->update(bounds());
}

void Graphic::touched(const QRect& before) {
    if (visible_) owner_->update(before.united(bounds()));
}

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
