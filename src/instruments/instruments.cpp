// SPDX-License-Identifier: MIT
#include "instruments/instruments.h"

#include "elements/elements.h"
#include "elements/instrument_colours.h"
#include "instruments/graticule_math.h"
#include "scope/scope_math.h"
#include "windings/winding_table.h"

#include <QCoreApplication>

#include <cmath>

// Places the caption and the rounded speed figure under "Hold". The legend builds its own header
// in root.
Instruments::Instruments(ClientArea* root, ClientArea* scope) : scope_(scope), legend_(root) {
    // The speed under "Hold".
    LabelStyle text;
    text.fore = kReadoutText;
    text.transparent = true;
    text.align = Qt::AlignHCenter;
    speedCaption_ = root->add<Label>(696, 588, 64, 15, QCoreApplication::translate("Controls", "Velocità"), text);
    // The style is changed after the caption is added, so only the figure gets 18 points.
    text.points = 18;
    speedValue_ = root->add<Label>(696, 604, 64, 30, QStringLiteral("0"), text);
}

// Loaded rebuilds everything. Mode changes only the winding's view, while gain and flux change
// only the scale text. A time base change also drops every trace's history, because the screen was
// cleared.
void Instruments::formEvent(FormEvent event, const FormView& view) {
    switch (event) {
    case FormEvent::Loaded:
        showWinding(view.state.WindingMode);
        legend_.showScale(view.gain, view.timeBase, view.flux);
        showReadouts(view);
        break;
    case FormEvent::Mode: showWinding(view.state.WindingMode); break;
    case FormEvent::Gain:
    case FormEvent::Flux: legend_.showScale(view.gain, view.timeBase, view.flux); break;
    case FormEvent::TimeBase:
        legend_.showScale(view.gain, view.timeBase, view.flux);
        // The screen was cleared: readings of what it showed go with it, held or not.
        for (TraceHistory& h : traces_) h = TraceHistory{};
        showReadouts(view);
        break;
    case FormEvent::Speed: showSpeed(view); break;
    case FormEvent::ScopeTick:
        // ticks_ counts ScopeTick events. The readouts refresh once every readoutPoints ticks, and
        // the same count stamps each plotted point.
        if (++ticks_ % readoutPoints(view.timeBase) == 0) showReadouts(view);
        break;
    default: break;
    }
}

void Instruments::tracePlotted(int channel, float x, float top, const FormView& view) {
    (void)x;
    // A new speed, gain, coupling or mode starts the measurement afresh:
    // points of the old set-up would only blur the new one.
    const ScopeSetup now{view.state.WindingMode, view.state.Speed, view.gain, view.rectified, view.timeBase};
    // On the first plot the mode of −1 never matches, so the set-up is recorded and the empty
    // histories are reset.
    if (!(now == setup_)) {
        setup_ = now;
        for (TraceHistory& h : traces_) h = TraceHistory{};
    }
    // Channels outside 0–2 are dropped. The height above the axis is axis − top because screen y
    // grows downward, and each history is bounded by historyPoints for the time base.
    if (channel >= 0 && channel < 3)
        addPoint(traces_[channel], ticks_, kScopeAxisY - top, historyPoints(view.timeBase));
}

void Instruments::showWinding(int mode) {
    const WindingFacts& winding = windingFacts(mode);
    legend_.show(winding);
    // Only a screen that shows carries a graticule: elsewhere a sweep's
    // clearing fills with the background and draws nothing.
    if (winding.scope() == graticule_) return;
    graticule_ = winding.scope();
    scope_->setUnderlay(graticule_ ? graticuleDots() : std::vector<QLineF>{}, kGraticule);
}

void Instruments::showReadouts(const FormView& view) {
    const WindingFacts& winding = windingFacts(view.state.WindingMode);
    bool shown[3];
    // A channel counts only when it has recorded rises and the current winding shows it.
    for (int ch = 0; ch < 3; ++ch) shown[ch] = !traces_[ch].rise.empty() && winding.shows(ch);
    readings_ = ::scopeReadings(traces_, shown, !view.rectified, view.timeBase);
    legend_.showReadings(readings_);
    showSpeed(view);
}

void Instruments::showSpeed(const FormView& view) {
    speedValue_->setCaption(QString::number(std::lround(view.state.Speed)));
}

// The readouts read back the label captions, so they return exactly the text on screen.
QString Instruments::scopeReadout(int channel) const { return legend_.traceLabel[channel]->caption(); }

QString Instruments::scopePhaseReadout() const { return legend_.phaseLabel->caption(); }

QString Instruments::scopeScaleReadout() const { return legend_.scaleLabel->caption(); }

QString Instruments::speedReadout() const {
    return speedCaption_->caption() + QLatin1Char(' ') + speedValue_->caption();
}
