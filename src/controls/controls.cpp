// SPDX-License-Identifier: MIT
// Speed, pitch and hold.
#include "controls/controls_math.h"
#include "window/form1.h"

// Raises the speed by one step and caps it at 10, so a press at 10 leaves it at 10. TimerScroll is
// switched on every time, so a press from speed 0 starts it again.
void Form1::BtPlus_Click() {
    state.Speed += 1;
    if (state.Speed > 10) state.Speed = 10;
    TimerScroll->setEnabled(true);
    ShowTips();
}

void Form1::Btminus_Click() {
    // The rotor tick stops its own timer once the speed is 0.
    state.Speed -= 1;
    // Clamped at 0: a press at 0 leaves the speed at 0 rather than going negative.
    if (state.Speed < 0) state.Speed = 0;
    ShowTips();
}

// Narrows the turn by 4 offset units, down to -123; from -121 the step gives -125, which is
// clamped to -123. The turn geometry is then rebuilt from the new offset.
void Form1::Btleft_Click() {
    state.PitchOffset -= 4;
    if (state.PitchOffset < -123) state.PitchOffset = -123;
    setTurnGeometry();
    ShowTips();
}

void Form1::BtRight_Click() {
    state.PitchOffset += 4;
    // Upper bound of the offset; from 244 the step gives 248, which is clamped to 246.
    if (state.PitchOffset > 246) state.PitchOffset = 246;
    setTurnGeometry();
    ShowTips();
}

void Form1::ChH_Click() {
    // A value of 0 means running; any other value holds, switching off both timers and greying the
    // frames and all four step buttons together.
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

// The step buttons' tooltips carry the current value, so every speed or pitch change must call
// this afterwards; SpeedValue also gets the spoken "n su 10" text.
void Form1::ShowTips() {
    BtPlus->setToolTip(speedTip(true, state.Speed));
    Btminus->setToolTip(speedTip(false, state.Speed));
    BtRight->setToolTip(pitchTip(true, state.PitchOffset));
    Btleft->setToolTip(pitchTip(false, state.PitchOffset));
    SpeedValue->setValue(state.Speed, speedValueText(state.Speed), true);
}

void Form1::SetFixedTips() {
    const std::pair<QWidget*, const char*> fixed[] = {
        {Opt0, "Un conduttore solo: lo strumento ne mostra la tensione indotta"},
        {Opt1, "Una spira: due conduttori; >---< e <---> ne cambiano la larghezza"},
        {Opt2, "Avvolgimento monofase, tensione sull'oscilloscopio"},
        {Opt3, "Avvolgimento bifase: due fasi sull'oscilloscopio"},
        {Opt4, "Avvolgimento trifase: tre fasi sull'oscilloscopio"},
        {Opt5, "Avvolgimento trifase con poche bobine larghe"},
        {Opt6, "Avvolgimento a 10 poli: i collegamenti in serie di una fase"},
        {Opt7, "Lo stesso avvolgimento, con i poli che servirebbero a un motore"},
        {OpOS1, "Amplificazione della traccia: 1 volta"},
        {OpOS2, "Amplificazione della traccia: 2 volte"},
        {OpOs3, "Amplificazione della traccia: 10 volte"},
        {OpOSA, "c.a.: corrente alternata, la traccia com'è"},
        {OpOsC, "c.c.: raddrizzata"},
        {ChH, "Ferma tutto e blocca i comandi; di nuovo per ripartire"},
        {TxB, "Descrizione dell'avvolgimento"},
    };
    // The tips are UTF-8 literals, so fromUtf8 keeps their accented letters intact.
    for (const auto& [control, tip] : fixed) control->setToolTip(QString::fromUtf8(tip));
}
