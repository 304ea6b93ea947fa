// SPDX-License-Identifier: MIT
#include "elements/readout.h"

#include "elements/client_area.h"
#include "elements/focus_ring.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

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
    // A read-only reading has no value interface (a value brings increase and
    // decrease with it): its words are its description.
    if (more_) {
        QAccessibleValueChangeEvent e(accessible(), value_);
        QAccessible::updateAccessibility(&e);
    } else {
        QAccessibleEvent e(accessible(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
    QAccessibleEvent named(accessible(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void Readout::setFocusable() {
    auto* area = dynamic_cast<ClientArea*>(owner_);
    if (!area || focus_) return;
    focus_ = new ReadoutFocus(this, area);
    area->placeChild(focus_, ElementBox{left(), top(), width(), height()});
}

ReadoutFocus::ReadoutFocus(Readout* readout, QWidget* area) : QWidget(area), readout_(readout) {
    setFocusPolicy(Qt::TabFocus);
    // The right button and the clicks belong to the meter beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadoutFocus::keyPressEvent(QKeyEvent* e) {
    QAbstractButton* b = nullptr;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: b = readout_->more(); break;
    case Qt::Key_Down:
    case Qt::Key_Left: b = readout_->less(); break;
    default: break;
    }
    if (!b) return QWidget::keyPressEvent(e);
    // As a click would: only a button the user could press.
    if (b->isEnabled() && b->isVisible()) b->click();
    e->accept();
}

void ReadoutFocus::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    // Around the part the container shows: its border may cut the box.
    QPainter p(this);
    paintFocusRing(p, rect() & parentWidget()->rect().translated(-pos()));
}
