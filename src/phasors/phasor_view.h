// SPDX-License-Identifier: MIT
// The phasor diagram: a small window beside the main one whose rotating
// arrows are the voltages behind the traces and the meter.
#pragma once

#include "induction/phasor_math.h"
#include "state/form_listener.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <vector>

class PhasorView final : public QWidget, public FormListener {
    Q_DECLARE_TR_FUNCTIONS(PhasorView)

public:
    // parent: the main window; the view follows the palette and scale it is told.
    explicit PhasorView(QWidget* parent);
    void toggle();
    void formEvent(FormEvent event, const FormView& view) override;
    // One line for each phasor, as shown: "L2  +120°  0,40 u".
    QStringList lines() const;
    // What a screen reader reaches with Tab: the winding and the angle, then the lines.
    const QStringList& spokenLines() const { return spoken_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void rescale(double scale);
    void place();  // beside the main window, inside the screen's free area
    QMargins frameMargins() const;
    void retell();  // title and accessible texts
    QColor colourOf(PhasorColour c) const;
    int rotorDegrees() const;  // 0 to 359

    ColourScheme scheme_;
    PhasorSet set_;
    int mode_ = 0;
    double scale_ = 1;       // the view's own, the scene's held to the screen
    double sceneScale_ = 1;  // the scene's, as told
    QSize fixedSize_;
    // The lines a screen reader reaches with Tab; the angle, turning every
    // tick, is told once in kQuietTicks lest its news drown what a key changed.
    std::vector<QWidget*> readings_;
    QStringList toldLines_, spoken_;
    int quietTicks_ = 0;
};
