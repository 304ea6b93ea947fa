// SPDX-License-Identifier: MIT
// Start-up and shutdown of the window.
#include "commands/commands.h"
#include "export/exporter.h"
#include "flux/flux_trace.h"
#include "induction/meter_scale_math.h"
#include "instruments/instruments.h"
#include "phasors/phasor_view.h"
#include "pictures/icon.h"
#include "presenter/scene_presenter.h"
#include "rotor/rotor_math.h"
#include "speech/speech.h"
#include "window/command_rows.h"
#include "window/form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>

// The frame pacer posts a low-priority UpdateRequest, which event() then lets through or holds
// back.
Form1::Form1(QString programDir, QWidget* parent)
    : QWidget(parent), framePacer_([this] {
          QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
      }),
      programDir_(std::move(programDir)) {
    // buildLayout must run first: the helpers below take client, Pc7 and speech_, which it
    // creates.
    buildLayout();
    palettes = std::make_unique<Palettes>(client, [this] { tell(FormEvent::Palette); });
    instruments_ = std::make_unique<Instruments>(client, Pc7->client());
    addListener(instruments_.get());
    presenter_ = std::make_unique<ScenePresenter>(*this, *client, [this] { tell(FormEvent::Scale); });
    // The exporter asks the presenter for the scene font through a lambda, so presenter_ has to
    // exist before any export.
    exporter_ = std::make_unique<Exporter>(
        *this, *client, [this] { return presenter_->sceneFont(); }, state);
    // The layout made the speech part, handing it the readouts it placed.
    addListener(speech_.get());
    addListener(exporter_.get());
    connectEvents();
    commands_ = new Commands(*this, *this, commandTable());
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture(256))));
    phasorView_ = new PhasorView(this);
    phasorView_->setPictureActions([this](const QImage& image) { exporter_->copyImage(image); },
                                   [this](const QImage& image) { exporter_->saveImageAs(image); });
    addListener(phasorView_);
    fluxTrace_ = std::make_unique<FluxTrace>(Pc7);
    addListener(fluxTrace_.get());
}

QPlainTextEdit* Form1::descriptionBox() { return TxB; }

QFont Form1::sceneFont() const { return presenter_->sceneFont(); }

void Form1::fillColoursMenu(QMenu* menu) { palettes->fillMenu(menu); }

// One key path for every key; the commands decide.
void Form1::keyPressEvent(QKeyEvent* e) {
    if (!commands_->keyPress(e)) QWidget::keyPressEvent(e);
}

void Form1::contextMenuEvent(QContextMenuEvent* e) { commands_->contextMenu(e); }

bool Form1::event(QEvent* e) {
    // Only the first Show restarts Tim, so ticks missed while the window was built are not
    // replayed.
    if (e->type() == QEvent::Show && !shown_) {
        shown_ = true;
        Tim->restart();  // nothing fell due while the window was being built
    }
    // Qt still counts a held-back request as pending; the resent one settles it.
    if (e->type() == QEvent::UpdateRequest && !framePacer_.allowFrame()) return true;
    const bool handled = QWidget::event(e);
    // The window manager's frame is known only once it has framed the window.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Show) && presenter_) presenter_->frameSeen();
    return handled;
}

Form1::~Form1() {
    // No tick may reach a half-destroyed window.
    TimerScroll->setEnabled(false);
    Tim->setEnabled(false);
    // Emptying listeners_ here leaves the list empty during member destruction, so loops over it,
    // such as the one in PlotChannel, call no listener.
    listeners_.clear();
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (presenter_) presenter_->resized();
}

// Sets the starting scene: a still rotor, zero pitch offset, an 8-pole pitch, and the second
// conductor one pitch to the right of the first at 120. All nine conductor pairs are flattened
// onto the strip's middle line.
void Form1::Form_Load() {
    state.Speed = 0;
    state.PitchOffset = 0;
    state.PolePitch = polePitch(8);
    Pc(0)->setLeft(120);
    Pc3->setLeft(120);
    Pc4->setLeft(120);
    Pc(1)->setLeft(float(state.PolePitch + 120));
    Pc3->setWidth(float(state.PolePitch));
    Pc4->setWidth(float(state.PolePitch));
    Pc6->setTop(440);
    state.StripMidY = Pc(0)->height() / 2.0f;
    Line1->setY1(float(kNeedlePivotY));
    state.ScopeX = 0;
    for (int k = 0; k <= 8; ++k) {
        Ln(k)->setY1(state.StripMidY);
        Ln(k)->setY2(state.StripMidY);
        Li(k)->setY1(state.StripMidY);
        Li(k)->setY2(state.StripMidY);
    }
    LoadField("campo 8_2.bmp");
    ResetWinding();
    // Opt0_Click selects mode 0 and runs ResetWinding once more, so the first shown scene is the
    // single conductor.
    Opt0_Click();
    // With Speed at 0, the first tick draws the field once and then switches this timer off again.
    TimerScroll->setEnabled(true);
    SetFixedTips();
    ShowTips();
    tell(FormEvent::Loaded);
}

void Form1::Form_Unload(int16_t& Cancel) {
    (void)Cancel;  // closing is never refused
    // The field surface is freed and its handle zeroed, so nothing later reads a stale handle.
    DeleteFieldDC(state.FieldDC);
    state.FieldDC = 0;
    tell(FormEvent::Unload);
}

void Form1::closeEvent(QCloseEvent* e) {
    // unloaded_ makes Form_Unload run only once, even if close is requested again. The timers are
    // switched off on every call.
    if (!unloaded_) {
        int16_t cancel = 0;
        Form_Unload(cancel);
        unloaded_ = true;
    }
    TimerScroll->setEnabled(false);
    Tim->setEnabled(false);
    e->accept();
}
