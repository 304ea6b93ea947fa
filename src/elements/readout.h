// SPDX-License-Identifier: MIT
#pragma once

#include "elements/graphic.h"

#include <QString>
#include <QWidget>

class QAbstractButton;

// A value the scene shows only as a picture (the needle's reading, the speed
// behind "+" and "-"), given in words and numbers to assistive technology.
// It paints nothing.
class Readout final : public BoxGraphic {
public:
    Readout(GraphicOwner* owner, float left, float top, float width, float height, QString name, double minimum,
            double maximum);
    const QString& name() const { return name_; }
    const QString& text() const { return text_; }
    double value() const { return value_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    // now: the user's own action, told at once; otherwise at the announcer's pace.
    void setValue(double v, const QString& text, bool now = false);

    void paint(QPainter&) const override {}
    QRect bounds() const override { return {}; }
    QRect box() const { return BoxGraphic::bounds(); }
    QAccessibleInterface* accessible() override;
    // A QAccessible::Role: a dial for a needle's reading, a level for a setting.
    int accessibleRole() const { return role_; }
    void setAccessibleRole(int r) { role_ = r; }
    void announce() override;
    // The buttons that raise and lower a setting ("+" and "-" for the speed):
    // the readout is then a slider whose steps press them, and only them.
    void setSteps(QAbstractButton* more, QAbstractButton* less) {
        more_ = more;
        less_ = less;
    }
    QAbstractButton* more() const { return more_; }
    QAbstractButton* less() const { return less_; }
    // Reached with Tab (the meter's reading): a widget over the box takes the
    // focus, shows the focus ring and stands for the readout in the tree.
    void setFocusable();
    QWidget* focusWidget() const { return focus_; }

private:
    QString name_, text_;
    double value_ = 0, minimum_, maximum_;
    int role_ = 0x30;  // QAccessible::ProgressBar
    QAbstractButton *more_ = nullptr, *less_ = nullptr;
    QWidget* focus_ = nullptr;
};

// The focusable stand-in of a readout; it draws nothing but the focus ring.
class ReadoutFocus final : public QWidget {
public:
    ReadoutFocus(Readout* readout, QWidget* area);
    Readout* readout() const { return readout_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    // A readout with steps answers the arrow keys as a slider does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    Readout* readout_;
};
