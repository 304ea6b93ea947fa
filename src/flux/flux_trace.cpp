// SPDX-License-Identifier: MIT
#include "flux/flux_trace.h"

#include "elements/panel.h"
#include "induction/flux_math.h"
#include "scope/scope_math.h"
#include "windings/winding_math.h"
#include "windings/winding_table.h"

namespace {
// Dashes of 4 px and gaps of 4 px along the sweep: unlike any solid trace.
constexpr int kDash = 4;
}  // namespace

FluxTrace::FluxTrace(Panel* screen) : screen_(screen) {}

void FluxTrace::setShown(bool on) {
    shown_ = on;
    restart();
}

void FluxTrace::restart() {
    for (bool& h : have_) h = false;
}

void FluxTrace::formEvent(FormEvent event, const FormView& view) {
    // Drawn only where a screen shows: in "Conduttore" and "Spira" the flux is the phasor view's.
    if (event == FormEvent::Flux || event == FormEvent::Mode || event == FormEvent::Loaded)
        shown_ = view.flux && windingFacts(view.state.WindingMode).scope();
    // A new screen or another winding: no dash joins the old curve.
    if (event == FormEvent::Flux || event == FormEvent::SweepWrap || event == FormEvent::Mode ||
        event == FormEvent::Loaded)
        restart();
}

void FluxTrace::tracePlotted(int channel, float x, float, const FormView& view) {
    if (!shown_ || channel < 0 || channel > 2) return;
    const ChannelFlux f = channelFlux(view.state.WindingMode, view.state.RotorAngle);
    if (!f.present[channel]) return;
    const float y = fluxTop(f.value[channel], kScopeAxisY);
    if (have_[channel] && x > prevX_[channel] && (int(x) / kDash) % 2 == 0)
        screen_->Line(prevX_[channel], prevY_[channel], x, y, kTraceColours[channel]);
    have_[channel] = true;
    prevX_[channel] = x;
    prevY_[channel] = y;
}
