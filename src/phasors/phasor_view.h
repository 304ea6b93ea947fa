// SPDX-License-Identifier: MIT
// The phasor diagram: a small window beside the main one whose rotating
// arrows are the voltages behind the traces and the meter.
#pragma once

#include "induction/phasor_math.h"
#include "state/form_listener.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

class ClientArea;

class PhasorView final : public QWidget, public FormListener {
    Q_DECLARE_TR_FUNCTIONS(PhasorView)

public:
    // scene: the main window's root client area, whose scheme and scale the view follows.
    PhasorView(const ClientArea* scene, QWidget* parent);
    void toggle();
    void formEvent(FormEvent event, const FormView& view) override;
    // One line for each phasor, as shown: "L2  +120°  0,40 u".
    QStringList lines() const;
    const PhasorSet& phasorSet() const { return set_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void rescale();
    void retell();  // title and accessible texts
    QColor colourOf(PhasorColour c) const;
    int rotorDegrees() const;  // 0 to 359

    const ClientArea* scene_;
    PhasorSet set_;
    int mode_ = 0;
    double scale_ = 1;
};
