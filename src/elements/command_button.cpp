// SPDX-License-Identifier: MIT
#include "elements/command_button.h"

#include "elements/focus_ring.h"
#include "elements/panel.h"
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(ClientArea* container, ElementBox box, const QString& caption, QFont font)
    : QPushButton(caption, container) {
    setFont(font);
    setAutoDefault(false);
    setAccessibleName(caption);
    placeWidget(this, container, box);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, opt);
    if (hasFocus()) paintFocusRing(p, rect());
}

void CommandButton::focusInEvent(QFocusEvent* e) {
    raise();  // as the toggle buttons
    QPushButton::focusInEvent(e);
}
