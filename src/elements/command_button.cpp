// SPDX-License-Identifier: MIT
#include "elements/command_button.h"

#include "elements/focus_ring.h"
#include "elements/panel.h"
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
// Grey of the diagonal hatch laid over a locked button.
const QColor kLockHatch(0x90, 0x90, 0x90);
}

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
    // The style's focus cue is cleared, and the ring is painted at the end only when showsFocus
    // holds.
    opt.state &= ~QStyle::State_HasFocus;
    // When inPicture holds, the hover highlight is cleared as well.
    if (inPicture(this)) opt.state &= ~QStyle::State_MouseOver;
    if (isEnabled()) {
        p.drawControl(QStyle::CE_PushButton, opt);
    } else {
        // Locked: hatched, with the caption as dark as ever (greyed text
        // would fall far below a readable contrast).
        p.drawControl(QStyle::CE_PushButtonBevel, opt);
        // The inset grows with height: it is 2 px for buttons under 30 px high and 3 px at 30.
        const int inset = std::max(2, height() / 10);
        p.fillRect(rect().adjusted(inset, inset, -inset, -inset), QBrush(kLockHatch, Qt::BDiagPattern));
        // The Active text colour is copied into the Disabled slot, so the label draws at full
        // strength while the button stays disabled.
        opt.palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                             opt.palette.color(QPalette::Active, QPalette::ButtonText));
        p.drawControl(QStyle::CE_PushButtonLabel, opt);
    }
    if (showsFocus(this)) paintFocusRing(p, rect());
}

void CommandButton::focusInEvent(QFocusEvent* e) {
    // Raised so that an overlapping neighbour cannot cover part of the focus ring.
    raise();  // as the toggle buttons
    QPushButton::focusInEvent(e);
}
