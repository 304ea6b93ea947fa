// SPDX-License-Identifier: MIT
// The window as it is created: every element with its container, place,
// size, colours, font, caption and initial state.
#include "app/scale_math.h"
#include "elements/classic_colours.h"
#include "elements/instrument_colours.h"
#include "induction/meter_scale_math.h"
#include "instruments/meter_scale.h"
#include "pictures/picture.h"
#include "scope/scope_math.h"
#include "scope/scope_measure_math.h"
#include "scope/time_base.h"
#include "speech/speech.h"
#include "windings/winding_table.h"
#include "window/form1.h"

#include <QAccessible>
#include <QFontMetricsF>

namespace {

constexpr int kFine = 15;  // fine units per pixel

// A box given in pixels, for a container measured in fine units.
ElementBox fineBox(float x, float y, float w, float h) {
    return ElementBox{x * kFine, y * kFine, w * kFine, h * kFine};
}

LabelStyle labelStyle(double points, const char* family = "MS Sans Serif") {
    LabelStyle s;
    s.family = family;
    s.points = points;
    return s;
}

// A translation longer than the Italian caption takes a smaller face than
// wrap or leave its box ("Spulenweite =" in German); the Italian keeps its own.
LabelStyle fitted(LabelStyle s, const QString& text, double width) {
    while (s.points > 6 && QFontMetricsF(elementFont(s.family, s.points)).horizontalAdvance(text) > width - 4)
        s.points -= 0.25;
    return s;
}

LabelStyle systemBoxed(double points, const char* family) {
    LabelStyle s = labelStyle(points, family);
    s.back = kWindowBackground;
    s.fore = kWindowText;
    s.border = Border::Thin;
    return s;
}

}  // namespace

void Form1::buildLayout() {
    resize(kSceneWidth, kSceneHeight);
    setMinimumSize(kSceneWidth, kSceneHeight);
    // The title bar shows no text; Qt would put the program's name into an empty title.
    setWindowTitle(QStringLiteral(" "));
    client = new ClientArea(this, 1, kButtonFace, false);
    client->setGeometry(0, 0, kSceneWidth, kSceneHeight);

    // Header.
    Label2 = client->add<Label>(8, 0, 121, 25, tr("Induzione"), labelStyle(13.5));
    Label3 = client->add<Label>(200, 0, 529, 25, QStringLiteral("Velmorin"), labelStyle(18));
    Label5 = client->add<Label>(736, 0, 49, 33, QStringLiteral(VELMORIN_VERSION), labelStyle(18));
    Label4 = client->add<Label>(8, 40, 337, 25, tr("Generatori a magneti permanenti"), labelStyle(9.75));
    LabelStyle title = labelStyle(18);
    title.align = Qt::AlignHCenter;
    // 5 px above the classic place: at this size the face's descenders (the
    // "p" of "Spira") would otherwise fall under the rotor view.
    Lab6 = client->add<Label>(360, 35, 209, 33, QStringLiteral("Lab6"), title);
    Img1 = client->add<Image>(776, 472, 201, 153, machinePicture());

    // Rotor view.
    Pc0 = new PictureBox(client, ElementBox{8, 64, 987, 361}, Border::None, 0x00E0E0E0, 1, true);
    ClientArea* rotor = Pc0->client();
    for (int i = 0; i < 32; ++i) {
        Tsa.set(i, rotor->add<Line>(0, 112, 0, 88, int16_t(6), kWhite));
        Tsb.set(i, rotor->add<Line>(0, 88, 0, 112, int16_t(6), kWhite));
        Tsc.set(i, rotor->add<Line>(0, 280, 0, 256, int16_t(6), kWhite));
        Tsd.set(i, rotor->add<Line>(0, 256, 0, 280, int16_t(6), kWhite));
        for (auto* arr : {&Tsa, &Tsb, &Tsc, &Tsd}) (*arr)(i)->setVisible(false);
    }
    Po1 = rotor->add<Label>(248, 328, 17, 33, QStringLiteral("+"), systemBoxed(18, "Arial"));
    Po2 = rotor->add<Label>(272, 328, 17, 33, QStringLiteral("+"), systemBoxed(18, "Arial"));
    Po1->setVisible(false);
    Po2->setVisible(false);
    LabelStyle pole = labelStyle(48, "Arial");
    pole.fore = kYellow;
    pole.transparent = true;
    Lc1 = rotor->add<Label>(752, 144, 49, 73, QStringLiteral("S"), pole);
    Lc2 = rotor->add<Label>(800, 144, 49, 73, QStringLiteral("S"), pole);
    Lc3 = rotor->add<Label>(848, 144, 49, 73, QStringLiteral("S"), pole);

    for (int i = 0; i < 60; ++i) {
        ElementBox b{8, 112, 9, 145};
        if (i >= 52 && i <= 57) b = ElementBox{8, 256, 9, 73};
        if (i == 58) b = ElementBox{24, 288, 81, 9};
        if (i == 59) b = ElementBox{24, 312, 81, 9};
        auto* strip = new PictureBox(rotor, b, Border::Thin, kWindowBackground, 1, false);
        strip->setVisible(i == 0 || i == 31 || i == 39 || i == 47);
        Pc.set(i, strip);
    }
    const int markerStrip[9] = {0, 1, 2, 3, 4, 5, 28, 29, 30};
    for (int k = 0; k < 9; ++k) {
        ClientArea* strip = Pc(markerStrip[k])->client();
        Ln.set(k, strip->add<Line>(0, 0, 6, 0, int16_t(2), kWindowText));
        Li.set(k, strip->add<Line>(0, 0, 6, 0, int16_t(4), kRed));
    }
    Pc3 = new PictureBox(rotor, ElementBox{8, 112, 129, 9}, Border::Thin, kWindowBackground, 1, false);
    Pc4 = new PictureBox(rotor, ElementBox{8, 248, 129, 9}, Border::Thin, kWindowBackground, 1, false);
    Pc3->setVisible(false);
    Pc4->setVisible(false);

    // Mode options.
    Frm = new Frame(client, ElementBox{8, 440, 121, 217}, Border::None, 0x00808080, kFine, false);
    OptionButton** opts[8] = {&Opt0, &Opt1, &Opt2, &Opt3, &Opt4, &Opt5, &Opt6, &Opt7};
    for (int n = 0; n < 8; ++n) {
        *opts[n] = new OptionButton(Frm->client(), fineBox(8, 8 + 24 * n, 105, 17), windingFacts(n).translatedCaption(),
                                    elementFont("MS Sans Serif", 8.25), n == 0);
    }

    // Oscilloscope screen with its gain and coupling frames.
    Pc7 = new PictureBox(client, ElementBox{136, 448, 560, 217}, Border::Thin, kScopeScreen, 1, true);
    ClientArea* scope = Pc7->client();
    Line3 = scope->add<Line>(0, kScopeAxisY, kScopeSweep, kScopeAxisY, int16_t(1), kWindowText);
    Sp.set(0, scope->add<Shape>(264, 100, 9, 9, kRed));
    Sp.set(1, scope->add<Shape>(320, 100, 9, 9, kDarkGreen));
    Sp.set(2, scope->add<Shape>(368, 100, 9, 9, kBlue));
    Frame1 = new Frame(scope, ElementBox{496, -8, 65, 113}, Border::Thin, kWindowBackground, kFine, false);
    Frame2 = new Frame(scope, ElementBox{496, 104, 65, 113}, Border::Thin, kWindowBackground, kFine, false);
    const QFont small = elementFont("MS Sans Serif", 8.25);
    OpOS1 = new OptionButton(Frame1->client(), fineBox(8, 8, 41, 33), QStringLiteral("X 1"), small, true);
    OpOS2 = new OptionButton(Frame1->client(), fineBox(8, 40, 41, 33), QStringLiteral("X 2"), small, false);
    OpOs3 = new OptionButton(Frame1->client(), fineBox(8, 72, 41, 33), QStringLiteral("X 10"), small, false);
    const QFont coupling = elementFont("MS Sans Serif", 12);
    OpOSA = new OptionButton(Frame2->client(), fineBox(8, 8, 41, 49), tr("c.a."), coupling, true);
    OpOsC = new OptionButton(Frame2->client(), fineBox(8, 56, 41, 49), tr("c.c."), coupling, false);
    // The screen's settings as a screen reader hears them; after the options in the Tab order.
    Readout* scopeSettings = scope->add<Readout>(
        0, 0, 495, kScopeRows, QCoreApplication::translate("Form1", "Scala dell'oscilloscopio"), 0, 0);
    scopeSettings->setFocusable();

    // Meter panel: the needle pivot lies below its client area.
    Pc6 = new PictureBox(client, ElementBox{336, 272, 352, 153}, Border::Thin, kWindowBackground, kFine, false);
    ClientArea* meter = Pc6->client();
    addMeterScale(meter);
    constexpr float pivotX = float(kNeedlePivotX);
    Line2 = meter->add<Line>(pivotX, 600, pivotX, 0, int16_t(1), kWindowText);
    Line1 = meter->add<Line>(pivotX, 2640, pivotX, 840, int16_t(2), kWindowText);
    Label1 = meter->add<Label>(120, 1680, 615, 375, QStringLiteral("mV"), labelStyle(13.5));
    Readout* meterValue = meter->add<Readout>(0, 0, 352 * kFine, 153 * kFine,
                                              QCoreApplication::translate("Form1", "Lettura dello strumento"), -25, 25);
    meterValue->setFocusable();

    // Pitch panel.
    PcSp = new PictureBox(client, ElementBox{136, 440, 161, 89}, Border::Thin, kWindowBackground, kFine, false);
    PcSp->setVisible(false);
    ClientArea* pitch = PcSp->client();
    Lab2 = pitch->add<Label>(8 * kFine, 8 * kFine, 97 * kFine, 25 * kFine, tr("PASSO ="),
                             fitted(labelStyle(13.5), tr("PASSO ="), 97));
    Lab3 = pitch->add<Label>(112 * kFine, 8 * kFine, 41 * kFine, 25 * kFine, QStringLiteral("1"), labelStyle(13.5));
    const QFont big = elementFont("MS Sans Serif", 13.5);
    Btleft = new CommandButton(pitch, fineBox(8, 48, 65, 33), QStringLiteral(">---<"), big);
    BtRight = new CommandButton(pitch, fineBox(88, 48, 65, 33), QStringLiteral("<--->"), big);
    // The pitch as a screen reader hears it, reached with Tab after its buttons.
    Readout* pitchValue = pitch->add<Readout>(8 * kFine, 8 * kFine, 145 * kFine, 25 * kFine,
                                              QCoreApplication::translate("Form1", "Passo della spira"), 0, 0);
    pitchValue->setFocusable();

    // Speed and hold.
    BtPlus = new CommandButton(client, ElementBox{712, 456, 41, 33}, QStringLiteral("+"), big);
    Btminus = new CommandButton(client, ElementBox{712, 496, 41, 33}, QStringLiteral("-"), big);
    Readout* speedLevel =
        client->add<Readout>(712, 456, 41, 73, QCoreApplication::translate("Form1", "Velocità"), 0, 10);
    speedLevel->setSteps(BtPlus, Btminus);
    speedLevel->setAccessibleRole(QAccessible::Slider);
    // A slider with the focus is heard as its value changes; the buttons are not.
    speedLevel->setFocusable();
    ChH = new CheckBox(client, ElementBox{712, 544, 41, 33}, tr("Hold"), small);

    // Description panel.
    Pc8 = new PictureBox(client, ElementBox{760, 448, 233, 217}, Border::Thin, kWindowBackground, kFine, false);
    Pc8->setVisible(false);
    TxB =
        new TextBox(Pc8->client(), fineBox(0, 0, 233, 217), QStringLiteral("Text1"), elementFont("MS Sans Serif", 12));
    TxB->setAccessibleName(tr("Descrizione"));

    // One clock for both timers, woken once a rotor tick; the rotor joins first, so at an equal due
    // time its tick runs first.
    tickClock = new TickClock(this);
    tickClock->setWakeInterval(kTimeBase.rotorTickMs());
    TimerScroll = new Timer(*tickClock, kTimeBase.rotorTickMs(), false, [this] {
        TimerScroll_Timer();
        tell(FormEvent::RotorTick);
    });
    Tim = new Timer(*tickClock, kTimeBase.tickMs, true, [this] { scopeTick(); });
    tickClock->setAfterTicks([this] { client->paintNow(); });

    speech_ = std::make_unique<Speech>(*this, SpeechPanels{Pc0, Frm, Pc7, Frame1, Frame2, Pc6, PcSp, Pc8}, meterValue,
                                       speedLevel, scopeSettings, pitchValue);
}

void Form1::connectEvents() {
    void (Form1::*modes[8])() = {&Form1::Opt0_Click, &Form1::Opt1_Click, &Form1::Opt2_Click, &Form1::Opt3_Click,
                                 &Form1::Opt4_Click, &Form1::Opt5_Click, &Form1::Opt6_Click, &Form1::Opt7_Click};
    OptionButton* opts[8] = {Opt0, Opt1, Opt2, Opt3, Opt4, Opt5, Opt6, Opt7};
    for (int n = 0; n < 8; ++n) {
        // Raised when the user selects the option; a click on the selected one does nothing.
        auto handler = modes[n];
        connect(opts[n], &QAbstractButton::toggled, this, [this, handler](bool on) {
            if (!on) return;
            (this->*handler)();
            tell(FormEvent::Mode);
        });
    }
    for (OptionButton* gain : {OpOS1, OpOS2, OpOs3})
        connect(gain, &QAbstractButton::toggled, this, [this](bool on) {
            if (on) tell(FormEvent::Gain);
        });
    for (OptionButton* coupling : {OpOSA, OpOsC})
        connect(coupling, &QAbstractButton::toggled, this, [this](bool on) {
            if (on) tell(FormEvent::Coupling);
        });
    connect(ChH, &QAbstractButton::clicked, this, [this] {
        ChH_Click();
        tell(FormEvent::Hold);
    });
    connect(BtPlus, &QAbstractButton::clicked, this, [this] {
        BtPlus_Click();
        tell(FormEvent::Speed);
    });
    connect(Btminus, &QAbstractButton::clicked, this, [this] {
        Btminus_Click();
        tell(FormEvent::Speed);
    });
    connect(Btleft, &QAbstractButton::clicked, this, [this] {
        Btleft_Click();
        tell(FormEvent::Pitch);
    });
    connect(BtRight, &QAbstractButton::clicked, this, [this] {
        BtRight_Click();
        tell(FormEvent::Pitch);
    });
}
