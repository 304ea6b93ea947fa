// SPDX-License-Identifier: MIT
#include "elements/readout.h"

#include "elements/client_area.h"

#include <QAccessible>

Readout::Readout(GraphicOwner* owner, float left, float top, float width, float height, QString name, double minimum,
                 double maximum)
    : BoxGraphic(owner, left, top, width, height), name_(std::move(name)), minimum_(minimum), maximum_(maximum) {}

void Readout::setValue(double v, const QString& text, bool now) {
    if (v == value_ && text == text_) return;
    value_ = v;
    text_ = text;
    if (now) announce();
    else owner_->announceChange(this);
}

void Readout::announce() {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent e(accessible(), value_);
    QAccessible::updateAccessibility(&e);
    QAccessibleEvent named(accessible(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}
