// SPDX-License-Identifier: MIT
// A single step while held: 20 ms of the machine, one rotor tick and the five
// oscilloscope ticks that fall within it.
#include "scope/time_base.h"
#include "window/form1.h"

void Form1::StepHeld() {
    if (ChH->value() == 0) return;
    // The rotor tick first: the oscilloscope samples what the last rotor tick
    // left, so the step's five points show the new instant, as the short
    // steps of five points a running trace shows.
    TimerScroll_Timer();
    tell(FormEvent::RotorTick);
    for (int i = 0; i < timeBase().ticksPerRotorTick; ++i) scopeTick();
}
