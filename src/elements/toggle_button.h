// SPDX-License-Identifier: MIT
#pragma once

#include "elements/mapping.h"
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <cstdint>

class ClientArea;

// A push button that stays pressed in while it is on.
class ToggleButton : public QPushButton {
public:
    ToggleButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void makePressedPalette();
    QPalette pressed_;
};

// Option button: one of its container's group is selected.
class OptionButton final : public ToggleButton {
public:
    OptionButton(ClientArea* container, ElementBox box, const QString& caption, QFont font, bool selected);
    bool value() const { return isChecked(); }
    QString caption() const { return text(); }

protected:
    // A click selects; only selecting another option clears this one.
    void nextCheckState() override;
    // The arrows select the neighbour within the group, as a click on it
    // would, and stop at the group's ends.
    void keyPressEvent(QKeyEvent* e) override;
};

// Check box drawn as a toggle button; Value 0 or 1.
class CheckBox final : public ToggleButton {
public:
    CheckBox(ClientArea* container, ElementBox box, const QString& caption, QFont font);
    int16_t value() const { return isChecked() ? 1 : 0; }
};
