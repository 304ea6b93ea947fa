// SPDX-License-Identifier: MIT
// Speed, pitch and hold.
#include "commands/commands.h"
#include "controls/controls_math.h"
#include "elements/accessibility.h"
#include "window/form1.h"

#include <cmath>
#include <initializer_list>

// Raises the speed by one and caps it at 10, so a press at 10 leaves it at 10. It also re-enables
// the rotor timer, which the rotor tick stops at speed 0, so "+" from a standstill starts the
// rotor again.
void Form1::BtPlus_Click() {
    state.Speed += 1;
    if (state.Speed > 10) state.Speed = 10;
    TimerScroll->setEnabled(true);
    ShowTips();
}

void Form1::Btminus_Click() {
    // The rotor tick stops its own timer once the speed is 0.
    state.Speed -= 1;
    // The floor is 0; this handler leaves the timer alone, so a press at 0 changes nothing but the
    // tooltips.
    if (state.Speed < 0) state.Speed = 0;
    ShowTips();
}

void Form1::Btleft_Click() {
    // Steps of 4 down to a floor of -123: from -121 the sum is -125, which is clamped to -123. The
    // turn geometry is redrawn only after the clamp.
    state.PitchOffset -= 4;
    if (state.PitchOffset < -123) state.PitchOffset = -123;
    setTurnGeometry();
    ShowTips();
}

void Form1::BtRight_Click() {
    // Steps of 4 up to a ceiling of 246: from 244 the sum is 248, which is clamped to 246.
    state.PitchOffset += 4;
    if (state.PitchOffset > 246) state.PitchOffset = 246;
    setTurnGeometry();
    ShowTips();
}

void Form1::ChH_Click() {
    // A checked box means held, so run is false. Each timer, the three frames holding the options
    // and the four buttons are disabled together, and unchecking enables them all again.
    const bool run = ChH->value() == 0;
    TimerScroll->setEnabled(run);
    Tim->setEnabled(run);
    Frm->setEnabled(run);
    Frame1->setEnabled(run);
    Frame2->setEnabled(run);
    BtPlus->setEnabled(run);
    Btminus->setEnabled(run);
    Btleft->setEnabled(run);
    BtRight->setEnabled(run);
}

// The tooltips of these four buttons state the current value, so each handler that changes speed
// or pitch calls this again. The key line from the commands is appended to each tip.
void Form1::ShowTips() {
    BtPlus->setToolTip(speedTip(true, state.Speed) + commands_->keyTip(BtPlus));
    Btminus->setToolTip(speedTip(false, state.Speed) + commands_->keyTip(Btminus));
    BtRight->setToolTip(pitchTip(true, state.PitchOffset) + commands_->keyTip(BtRight));
    Btleft->setToolTip(pitchTip(false, state.PitchOffset) + commands_->keyTip(Btleft));
}

void Form1::SetFixedTips() {
    // QT_TRANSLATE_NOOP only marks these Italian texts for the translation tools; they are
    // translated when the loop below sets them.
    const std::pair<QWidget*, const char*> fixed[] = {
        {Opt0, QT_TRANSLATE_NOOP("Controls", "Un conduttore solo: lo strumento ne mostra la tensione indotta")},
        {Opt1, QT_TRANSLATE_NOOP("Controls", "Una spira: due conduttori; >---< e <---> ne cambiano la larghezza")},
        {Opt2, QT_TRANSLATE_NOOP("Controls", "Avvolgimento monofase, tensione sull'oscilloscopio")},
        {Opt3, QT_TRANSLATE_NOOP("Controls", "Avvolgimento bifase: due fasi sull'oscilloscopio")},
        {Opt4, QT_TRANSLATE_NOOP("Controls", "Avvolgimento trifase: tre fasi sull'oscilloscopio")},
        {Opt5, QT_TRANSLATE_NOOP("Controls", "Avvolgimento trifase con poche bobine larghe")},
        {Opt6, QT_TRANSLATE_NOOP("Controls", "Avvolgimento a 10 poli: i collegamenti in serie di una fase")},
        {Opt7, QT_TRANSLATE_NOOP("Controls", "Lo stesso avvolgimento, con i poli che servirebbero a un motore")},
        {OpOS1, QT_TRANSLATE_NOOP("Controls", "Guadagno della traccia: ×1")},
        {OpOS2, QT_TRANSLATE_NOOP("Controls", "Guadagno della traccia: ×2")},
        {OpOs3, QT_TRANSLATE_NOOP("Controls", "Guadagno della traccia: ×10")},
        {OpOSA, QT_TRANSLATE_NOOP("Controls", "c.a.: corrente alternata, la traccia com'è")},
        {OpOsC, QT_TRANSLATE_NOOP("Controls", "c.c.: raddrizzata")},
        {ChH, QT_TRANSLATE_NOOP("Controls", "Ferma tutto e blocca i comandi; di nuovo per ripartire")},
        {TxB, QT_TRANSLATE_NOOP("Controls", "Descrizione dell'avvolgimento")},
    };
    // The context must match the "Controls" used when marking, or the lookup finds no translation
    // and the Italian text stays.
    for (const auto& [control, tip] : fixed)
        control->setToolTip(QCoreApplication::translate("Controls", tip) + commands_->keyTip(control));
    // Said while "Hold" greys them.
    const QString locked = QCoreApplication::translate("Controls", "bloccato da \"Hold\"");
    // These are the seventeen controls that ChH_Click greys, either directly or through the frame
    // that holds them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Opt0, Opt1, Opt2, Opt3, Opt4, Opt5, Opt6, Opt7, OpOS1, OpOS2, OpOs3, OpOSA,
                                         OpOsC, BtPlus, Btminus, Btleft, BtRight})
        setGreyedReason(control, locked);
}
