// SPDX-License-Identifier: MIT
// The rotor tick: scroll the field image through the rotor view and keep the
// electrical angle.
#include "rotor/rotor_math.h"
#include "window/form1.h"

void Form1::TimerScroll_Timer() {
    // Qt's precise timers already fire at millisecond resolution; nothing to request.
    const QImage* field = surfaces_.get(state.FieldDC);
    const ScrollCopies copies = scrollCopies(int(state.ScrollPos));
    for (int i = 0; i < copies.count; ++i) {
        const ScrollCopy& c = copies.copy[i];
        BitBlt(Pc0->hDC(), c.dstX, 0, c.width, kFieldRows, field, c.srcX, 0);
    }
    // Inside a wake-up the tick only marks: the clock has the window painted
    // once after the wake-up's last tick, whichever timer's it is.
    if (tickClock->waking()) Pc0->client()->updateContent();
    else Pc0->Refresh();
    state.ScrollPos = advanceScroll(state.ScrollPos, state.Speed);
    state.RotorAngle = rotorAngle(state.ScrollPos, state.PoleCount);
    SignalStep();
    if (state.Speed == 0) TimerScroll->setEnabled(false);
}
