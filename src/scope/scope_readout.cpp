// SPDX-License-Identifier: MIT
// Measurements taken from the plotted traces, as an instrument takes them.
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"
#include "window/form1.h"

void Form1::RecordTracePoint(int16_t channel, float top) {
    // A new speed, gain, coupling or mode starts the measurement afresh:
    // points of the old set-up would only blur the new one.
    const ScopeSetup now{state.WindingMode, state.Speed, scopeGain(), OpOsC->value()};
    if (!(now == scopeSetup_)) {
        scopeSetup_ = now;
        for (TraceHistory& h : traces_) h = TraceHistory{};
    }
    addPoint(traces_[channel], scopeTicks_, kScopeAxisY - top);
}

void Form1::ShowScopeReadouts() {
    bool shown[3];
    for (int ch = 0; ch < 3; ++ch) shown[ch] = !traces_[ch].rise.empty() && (ch == 0 || Sp(ch)->visible());
    readings_ = ::scopeReadings(traces_, shown, !OpOsC->value());
    for (int ch = 0; ch < 3; ++ch) TraceLabel[ch]->setCaption(traceReadout(ch, readings_));
    PhaseLabel->setCaption(phaseReadout(readings_));
    ShowSpeed();
}
