// SPDX-License-Identifier: MIT
// The instruments the program adds to the window's own: the oscilloscope's
// graticule, legend, scale text and measurements, and the speed in figures.
// The window tells it what happened; it learns the state from that alone.
#pragma once

#include "instruments/scope_legend.h"
#include "scope/scope_measure_math.h"
#include "state/form_listener.h"

#include <QString>

class ClientArea;
class Label;

class Instruments final : public FormListener {
public:
    // root: the window's client area; scope: the oscilloscope screen's.
    Instruments(ClientArea* root, ClientArea* scope);
    void formEvent(FormEvent event, const FormView& view) override;
    void tracePlotted(int channel, float x, float top, const FormView& view) override;

    // The readouts as text, as they show: "L1  2,03 Hz  2,00 div", the
    // phases, the scale, "Velocità 7"; and as numbers.
    QString scopeReadout(int channel) const;
    QString scopePhaseReadout() const;
    QString scopeScaleReadout() const;
    QString speedReadout() const;
    const ScopeReadings& scopeReadings() const { return readings_; }
    const ScopeLegend& legend() const { return legend_; }
    // The caption over the speed: a box every language's word must fit.
    Label* speedCaption() const { return speedCaption_; }

private:
    void showWinding(int mode);
    void showReadouts(const FormView& view);
    void showSpeed(const FormView& view);

    ClientArea* scope_;
    ScopeLegend legend_;
    Label* speedCaption_ = nullptr;
    Label* speedValue_ = nullptr;
    bool graticule_ = false;

    // What the oscilloscope plotted since its set-up last changed, and what it read.
    struct ScopeSetup {
        int mode = -1;
        double speed = 0;
        int gain = 0;
        bool rectified = false;
        TimeBase timeBase;
        bool operator==(const ScopeSetup&) const = default;
    };
    ScopeSetup setup_;
    TraceHistory traces_[3];
    int64_t ticks_ = 0;
    ScopeReadings readings_;
};
