// SPDX-License-Identifier: MIT
// The signal step of the rotor tick: markers, hub sum, captions, meter.
#include "induction/induction_math.h"
#include "window/form1.h"

// Each conductor marker is redrawn flat at StripMidY shifted by its signal E[k], with index 2
// skipped. The hub channels are zeroed on every tick and the hub sum is stored for ScopeSample to
// read. Terminal captions change only in modes 6 and 7, and the needle and pitch readout only in
// modes 0 and 1.
void Form1::SignalStep() {
    const Signals s = conductorSignals(state.RotorAngle, state.PitchOffset, state.PolePitch);
    for (int k : {0, 1, 3, 4, 5, 6, 7, 8}) {
        const float y = float(state.StripMidY + s.E[k]);
        Li(k)->setY1(y);
        Li(k)->setY2(y);
    }
    state.HubChannel0 = 0;
    state.HubChannel2 = 0;
    state.HubSum = s.hubSum;
    if (state.WindingMode == 6) {
        const TerminalCaptions t = terminalCaptions(state.HubSum);
        Po1->setCaption(QLatin1String(t.po1));
        Po2->setCaption(QLatin1String(t.po2));
    }
    if (state.WindingMode == 7) {
        const MotorCaptions m = motorCaptions(s.E[3]);
        Lc1->setCaption(QLatin1String(m.lc[0]));
        Lc2->setCaption(QLatin1String(m.lc[1]));
        Lc3->setCaption(QLatin1String(m.lc[2]));
        Po1->setCaption(QLatin1String(m.po1));
        Po2->setCaption(QLatin1String(m.po2));
    }
    if (state.WindingMode < 2) {
        MoveNeedle(meterValue(state.RotorAngle, state.PitchOffset, state.PolePitch, Opt0->value()));
        ShowPitch();
    }
}

void Form1::MoveNeedle(double value) {
    // The tip is computed from the pivot at x1 and y1 of Line1, whose y1 Form_Load sets to
    // kNeedlePivotY.
    const NeedleTip tip = needleTip(Line1->x1(), Line1->y1(), value, state.Speed, Opt0->value());
    Line1->setX2(tip.x2);
    Line1->setY2(tip.y2);
}

void Form1::ShowPitch() { Lab3->setCaption(pitchReadout(state.PitchOffset)); }
