// SPDX-License-Identifier: MIT
// The flux linkage of each shown channel, drawn dashed on the oscilloscope's
// screen beside its voltage, at a height that does not follow the speed.
#pragma once

#include "state/form_listener.h"

class Panel;

class FluxTrace final : public FormListener {
public:
    explicit FluxTrace(Panel* screen);
    // Off at the start, then as the window tells (Flux), where a screen shows;
    // what is drawn stays until the sweep clears the screen.
    void setShown(bool on);
    bool shown() const { return shown_; }
    void formEvent(FormEvent event, const FormView& view) override;
    void tracePlotted(int channel, float x, float top, const FormView& view) override;

private:
    void restart();
    Panel* screen_;
    bool shown_ = false;
    bool have_[3] = {};
    float prevX_[3] = {}, prevY_[3] = {};
};
