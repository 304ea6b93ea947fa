// Speed, pitch and hold.
#include "shell/form1.h"

void Form1::BtPlus_Click() {
    state.Speed += 1;
    if (state.Speed > 10) state.Speed = 10;
    TimerScroll->setEnabled(true);
}

void Form1::Btminus_Click() {
    // The rotor tick stops its own timer once the speed is 0.
    state.Speed -= 1;
    if (state.Speed < 0) state.Speed = 0;
}

void Form1::Btleft_Click() {
    state.PitchOffset -= 4;
    if (state.PitchOffset < -123) state.PitchOffset = -123;
    setTurnGeometry();
}

void Form1::BtRight_Click() {
    state.PitchOffset += 4;
    if (state.PitchOffset > 246) state.PitchOffset = 246;
    setTurnGeometry();
}

void Form1::ChH_Click() {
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
