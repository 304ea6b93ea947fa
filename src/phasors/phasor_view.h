// SPDX-License-Identifier: MIT
// The phasor diagram: a small window beside the main one whose rotating
// arrows are the voltages behind the traces and the meter.
#pragma once

#include "elements/colour_scheme.h"
#include "induction/phasor_math.h"
#include "state/form_listener.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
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

    // A text as painted, in the view's pixels: one line from its baseline's
    // start, or a block wrapped within wrap pixels from its top left.
    struct PlacedText {
        QString text;
        QPointF at;
        double wrap = 0;
    };
    std::vector<PlacedText> texts() const;
    QFont textFont() const;
    // The view as a picture, for the clipboard or a file.
    QImage picture();
    // What its context menu's "Copia immagine" and "Salva immagine…" do with the picture.
    void setPictureActions(std::function<void(const QImage&)> copy, std::function<void(const QImage&)> save);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rescale(double scale);
    void place();  // beside the main window, inside the screen's free area
    bool onScreen() const;
    QMargins frameMargins() const;
    void retell();  // title and accessible texts
    QColor colourOf(PhasorColour c) const;
    int rotorDegrees() const;  // 0 to 359
    QString line(const Phasor& p, double value) const;
    QSize neededSize() const;  // device pixels: the layout's, widened for the texts

    ColourScheme scheme_;
    PhasorSet set_;
    int mode_ = 0;
    bool flux_ = false;
    double scale_ = 1;       // the view's own, the scene's held to the screen
    double sceneScale_ = 1;  // the scene's, as told
    QSize fixedSize_;
    // The lines a screen reader reaches with Tab; the angle, turning every
    // tick, is told once in kQuietTicks lest its news drown what a key changed.
    std::vector<QWidget*> readings_;
    QStringList toldLines_, spoken_;
    int quietTicks_ = 0;
    std::function<void(const QImage&)> copy_, save_;
};
