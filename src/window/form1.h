// SPDX-License-Identifier: MIT
// The one window: every scene element, the window state, the handlers and the
// private procedures, all defined in window/, a file for each subsystem. It
// makes the parts beside it, hands each what it may touch and tells them
// what happened; none of them includes this header.
#pragma once

#include "commands/command_window.h"
#include "elements/elements.h"
#include "elements/surface_store.h"
#include "palettes/palettes.h"
#include "state/form_listener.h"
#include "state/window_state.h"
#include "ticks/timer.h"
#include "window/frame_pacer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class FluxTrace;
class PhasorView;
class Instruments;
class Commands;
class Exporter;
class ScenePresenter;
class Speech;

class Form1 final : public QWidget, public CommandWindow {
    // Texts in Italian, shown in the program's language (context "Form1").
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    // programDir: where the field images lie (the program's own directory).
    explicit Form1(QString programDir = QCoreApplication::applicationDirPath(), QWidget* parent = nullptr);
    ~Form1() override;

    WindowState state;
    const SurfaceStore& fieldSurfaces() const { return surfaces_; }
    const QString& programDir() const { return programDir_; }

    // ---- the parts beside the window (made in startup.cpp; Speech in layout.cpp, with the readouts it names)
    // Listeners are told after each handler and tick; they must outlive the window's ticks.
    void addListener(FormListener* listener) override;
    void removeListener(FormListener* listener);
    FormView view() const;
    void tell(FormEvent event);

    std::unique_ptr<Palettes> palettes;  // the colour schemes and the "Colori" menu
    Instruments& instruments() { return *instruments_; }
    Commands& commands() const { return *commands_; }  // keys, menu, key help, tooltips' key lines
    ScenePresenter& presenter() { return *presenter_; }
    const ScenePresenter& presenter() const { return *presenter_; }
    Exporter& exporter() { return *exporter_; }
    Speech& speech() { return *speech_; }
    // The phasor diagram beside the window and the flux on the oscilloscope.
    PhasorView* phasorView() const { return phasorView_; }
    FluxTrace& fluxTrace() const { return *fluxTrace_; }
    // The flux drawn beside the voltages: the window keeps it and tells the parts.
    bool flux() const { return flux_; }
    void setFlux(bool on);

    // ---- handlers -----------------------------------------------------------
    void Form_Load();
    void Form_Unload(int16_t& Cancel);
    void Opt0_Click();
    void Opt1_Click();
    void Opt2_Click();
    void Opt3_Click();
    void Opt4_Click();
    void Opt5_Click();
    void Opt6_Click();
    void Opt7_Click();
    void ChH_Click();
    void BtPlus_Click();
    void Btminus_Click();
    void Btleft_Click();
    void BtRight_Click();
    void TimerScroll_Timer();
    void Tim_Timer();

    // ---- private procedures (public so that tests can drive them) ----------
    int32_t GenerateDC(const QString& FileName);
    int32_t DeleteFieldDC(int32_t handle);
    // Stores a fresh load of the named field image in FieldDC, releasing the old.
    void LoadField(const char* name);
    void ResetWinding();
    // Modes 2 to 7: coils, panels, description and caption of the mode.
    void BuildWinding(int16_t mode, const OptionButton* option);
    void PlaceCoil(int16_t index, double left, double span, int16_t thickness, int32_t colour, int32_t& offset);
    void PlaceHubCoil(int32_t index, double left, double span, int16_t thickness, int32_t colour, double& offset);
    void ShowHubLinks();
    void SignalStep();
    void MoveNeedle(double value);
    void ShowPitch();
    // Tooltips of the controls: the fixed ones once, and those of "+", "-" and
    // the pitch buttons, which follow the state.
    void SetFixedTips();
    void ShowTips();
    void ScopeSample();
    void PlotChannel(int16_t channel, int16_t value);

    // ---- the single step while held (window/step.cpp) -----------------------
    void StepHeld();  // while held: one rotor tick, then the five oscilloscope ticks within it

    // ---- the oscilloscope's time base (window/scope.cpp) ---------------------
    // One of kTimeBases: the sweep plots a point every 1, 2 or 5 of its ticks.
    const TimeBase& timeBase() const { return kTimeBases[timeBaseIndex_]; }
    int timeBaseIndex() const override { return timeBaseIndex_; }
    // Another time base starts a new sweep on a clear screen.
    void setTimeBase(int index) override;

    // ---- what the commands may ask of the window (window/startup.cpp) -------
    QWidget& widget() override { return *this; }
    QPlainTextEdit* descriptionBox() override;
    ClientArea* scene() override { return client; }
    QFont sceneFont() const override;
    void fillColoursMenu(QMenu* menu) override;

    // ---- elements -------------------------------------------------------
    ClientArea* client = nullptr;  // the window's client area, 1001 x 668

    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    Label *Lab2 = nullptr, *Lab3 = nullptr, *Lab6 = nullptr;
    Label *Po1 = nullptr, *Po2 = nullptr, *Lc1 = nullptr, *Lc2 = nullptr, *Lc3 = nullptr;

    PictureBox *Pc0 = nullptr, *Pc3 = nullptr, *Pc4 = nullptr, *Pc6 = nullptr, *Pc7 = nullptr, *Pc8 = nullptr,
               *PcSp = nullptr;
    ElementArray<PictureBox> Pc{60};

    ElementArray<Line> Ln{9}, Li{9}, Tsa{32}, Tsb{32}, Tsc{32}, Tsd{32};
    Line *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr;
    ElementArray<Shape> Sp{3};
    Image* Img1 = nullptr;

    OptionButton *Opt0 = nullptr, *Opt1 = nullptr, *Opt2 = nullptr, *Opt3 = nullptr, *Opt4 = nullptr, *Opt5 = nullptr,
                 *Opt6 = nullptr, *Opt7 = nullptr;
    OptionButton *OpOS1 = nullptr, *OpOS2 = nullptr, *OpOs3 = nullptr, *OpOSA = nullptr, *OpOsC = nullptr;
    CheckBox* ChH = nullptr;
    CommandButton *BtPlus = nullptr, *Btminus = nullptr, *Btleft = nullptr, *BtRight = nullptr;
    Frame *Frm = nullptr, *Frame1 = nullptr, *Frame2 = nullptr;
    TextBox* TxB = nullptr;
    Timer *TimerScroll = nullptr, *Tim = nullptr;
    TickClock* tickClock = nullptr;  // the one clock of both timers

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildLayout();
    void connectEvents();
    void setTurnGeometry();
    void scopeTick();  // the oscilloscope timer's tick, a point when the time base says so

    FramePacer framePacer_;  // the rule of frame pacing is written there

    // The oscilloscope's ticks count from the first show, not from construction.
    bool shown_ = false;
    int timeBaseIndex_ = 0;
    int ticksSincePoint_ = 0;
    bool flux_ = false;

    QString programDir_;
    SurfaceStore surfaces_;
    bool unloaded_ = false;

    std::vector<FormListener*> listeners_;
    std::unique_ptr<Instruments> instruments_;
    Commands* commands_ = nullptr;      // a QObject child
    PhasorView* phasorView_ = nullptr;  // a child window: Qt deletes it
    std::unique_ptr<FluxTrace> fluxTrace_;
    std::unique_ptr<ScenePresenter> presenter_;
    std::unique_ptr<Exporter> exporter_;
    std::unique_ptr<Speech> speech_;
};
