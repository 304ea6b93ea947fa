// SPDX-License-Identifier: MIT
// A window whose rotor and oscilloscope ticks the test gives, in the ratio
// the two timers keep, with the controls a teacher uses.
#pragma once

#include "instruments/instruments.h"
#include "scope/time_base.h"
#include "support.h"

class InstrumentWindow : public ::testing::Test {
protected:
    // Five oscilloscope ticks per rotor tick, as the two timers run them.
    void run(int scopeTicks) { ticks_.scope(scopeTicks); }
    Instruments& instruments() { return w->instruments(); }
    void mode(int m) {
        void (Form1::*modes[8])() = {&Form1::Opt0_Click, &Form1::Opt1_Click, &Form1::Opt2_Click, &Form1::Opt3_Click,
                                     &Form1::Opt4_Click, &Form1::Opt5_Click, &Form1::Opt6_Click, &Form1::Opt7_Click};
        OptionButton* opts[8] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
        opts[m]->setChecked(true);
        (w.form.get()->*modes[m])();
    }
    void gain(int g) { (g == 10 ? w->OpOs3 : g == 2 ? w->OpOS2 : w->OpOS1)->click(); }
    void speed(int s) {
        while (w->state.Speed < s) w->BtPlus_Click();
        while (w->state.Speed > s) w->Btminus_Click();
        w->tell(FormEvent::Speed);
    }
    QTemporaryDir dir;
    Window w{buildDir()};
    Ticks ticks_{*w.form};
};
