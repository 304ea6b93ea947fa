// SPDX-License-Identifier: MIT
#include "elements/toggle_button.h"

#include "elements/client_area.h"
#include "elements/focus_ring.h"
#include "elements/panel.h"
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

OptionButton::OptionButton(ClientArea* container, ElementBox box, const QString& caption, QFont font, bool selected)
    : ToggleButton(caption, container) {
    setFont(font);
    setChecked(selected);
    // The group is kept by hand rather than by QButtonGroup, which would let
    // Tab reach only the selected option.
    container->options().push_back(this);
    connect(this, &QAbstractButton::toggled, this, [this, container](bool on) {
        if (!on) return;
        for (OptionButton* other : container->options())
            if (other != this && other->isChecked()) other->setChecked(false);
    });
    placeWidget(this, container, box);
}

void OptionButton::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

void OptionButton::keyPressEvent(QKeyEvent* e) {
    int step = 0;
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Left) step = -1;
    if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Right) step = 1;
    if (!step) {
        ToggleButton::keyPressEvent(e);
        return;
    }
    e->accept();
    const auto& group = static_cast<ClientArea*>(parentWidget())->options();
    const auto at = std::find(group.begin(), group.end(), this) - group.begin();
    const auto to = at + step;
    if (to < 0 || to >= qsizetype(group.size())) return;
    OptionButton* next = group[size_t(to)];
    next->setFocus(Qt::TabFocusReason);
    next->click();
}

ToggleButton::ToggleButton(const QString& caption, QWidget* parent) : QPushButton(parent) {
    // Checkable before the caption: setting it tells assistive technology of
    // the button, which keeps the role it saw first.
    setCheckable(true);
    setText(caption);
    setAccessibleName(caption);
    makePressedPalette();
}

void ToggleButton::makePressedPalette() {
    // Fusion's pressed shade alone is hard to tell from a raised button. The
    // palette is made once: the style caches its drawings by palette.
    pressed_ = palette();
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pressed_.setColor(g, QPalette::Button, palette().color(QPalette::Active, QPalette::Button).darker(130));
}

void ToggleButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange) makePressedPalette();
    QPushButton::changeEvent(e);
}

void ToggleButton::paintEvent(QPaintEvent*) {
    // Selected options and a set check box look pressed in, as a button held down.
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.text = text();
    opt.features = QStyleOptionButton::None;
    if (isChecked()) {
        opt.state |= QStyle::State_Sunken | QStyle::State_On;
        opt.palette = pressed_;
    }
    // A locked frame passes no input to its options, but they keep their own
    // look: only the command buttons show that they are locked.
    if (!isEnabled() && !testAttribute(Qt::WA_ForceDisabled)) {
        opt.state |= QStyle::State_Enabled;
        opt.palette.setCurrentColorGroup(QPalette::Active);
    }
    if (isDown()) opt.state |= QStyle::State_Sunken;
    opt.state &= ~QStyle::State_HasFocus;  // our own ring instead of the style's faint one
    if (inPicture(this)) opt.state &= ~QStyle::State_MouseOver;
    p.drawControl(QStyle::CE_PushButton, opt);
    if (showsFocus(this)) paintFocusRing(p, rect());
}

void ToggleButton::focusInEvent(QFocusEvent* e) {
    // Neighbours in the layout overlap by a pixel: the focused one comes to
    // the top, so that its whole ring shows.
    raise();
    QPushButton::focusInEvent(e);
}

CheckBox::CheckBox(ClientArea* container, ElementBox box, const QString& caption, QFont font)
    : ToggleButton(caption, container) {
    setFont(font);
    placeWidget(this, container, box);
}
