// SPDX-License-Identifier: MIT
// The three-channel oscilloscope.
#include "scope/scope_math.h"
#include "windings/winding_math.h"
#include "window/form1.h"

#include <algorithm>

void Form1::scopeTick() {
    if (++ticksSincePoint_ < timeBase().ticksPerPoint) return;
    ticksSincePoint_ = 0;
    Tim_Timer();
    tell(FormEvent::ScopeTick);
}

void Form1::setTimeBase(int index) {
    index = std::clamp(index, 0, kTimeBaseCount - 1);
    if (index == timeBaseIndex_) return;
    timeBaseIndex_ = index;
    ticksSincePoint_ = 0;
    // Points of two time bases on one screen would read as one trace.
    state.ScopeX = 0;
    Pc7->Cls();
    for (float& x : state.ScopePrevX) x = 0;
    // The dots go with the traces, as at a wrap: held, no tick would move them.
    for (int i = 0; i <= 2; ++i) Sp(i)->setLeft(state.ScopeX);
    tell(FormEvent::SweepWrap);
    tell(FormEvent::TimeBase);
}

void Form1::Tim_Timer() {
    state.ScopeX += 1;
    if (state.ScopeX > kScopeSweep) {
        state.ScopeX = 0;
        Pc7->Cls();
        tell(FormEvent::SweepWrap);
    }
    for (int i = 0; i <= 2; ++i) Sp(i)->setLeft(state.ScopeX);
    ScopeSample();
}

void Form1::ScopeSample() {
    // The pole letters belong to the hub motor only. Deciding once spares a
    // hide-and-show of three large labels on every tick of that mode.
    const bool motor = state.WindingMode == 7;
    Lc1->setVisible(motor);
    Lc2->setVisible(motor);
    Lc3->setVisible(motor);
    const ScopeValues v =
        scopeValues(state.WindingMode, state.RotorAngle, state.HubSum, state.HubChannel0, state.HubChannel2);
    for (int16_t ch = 0; ch <= 2; ++ch) {
        if (v.present[ch]) PlotChannel(ch, v.value[ch]);
    }
    if (state.WindingMode == 6 || motor) ShowHubLinks();
}

void Form1::PlotChannel(int16_t channel, int16_t value) {
    int gain = 1;
    if (OpOS2->value()) gain = 2;
    if (OpOs3->value()) gain = 10;
    Shape* dot = Sp(channel);
    dot->setTop(dotTop(state.Speed, value, gain, OpOsC->value()));
    const float x = dot->left(), y = dot->top();
    Pc7->Line(state.ScopePrevX[channel], state.ScopePrevY[channel], x, y, kTraceColours[channel]);
    if (!listeners_.empty()) {
        const FormView v = view();
        for (FormListener* l : std::vector<FormListener*>(listeners_)) l->tracePlotted(channel, x, y, v);
    }
    state.ScopePrevX[channel] = x > 499 ? 0.0f : x;
    state.ScopePrevY[channel] = roundHalfEven16(y);
}
