// SPDX-License-Identifier: MIT
// What the window tells the parts beside it. The window calls every listener
// after each handler and each tick has run to its end; a part learns the state
// from the view it is handed and from its own values, never from another
// part's widgets.
#pragma once

#include "elements/colour_scheme.h"
#include "scope/time_base.h"
#include "state/window_state.h"

enum class FormEvent {
    Loaded,     // start-up finished
    Mode,       // a winding was chosen
    Speed,      // "+" or "-"
    Pitch,      // the single turn narrowed or widened
    Gain,       // X 1, X 2, X 10
    Coupling,   // c.a., c.c.
    Hold,       // "Hold" set or released
    RotorTick,  // one rotor tick ran
    ScopeTick,  // one oscilloscope tick ran
    SweepWrap,  // the oscilloscope's screen was cleared for a new sweep
    Scale,      // the scene is drawn at a new scale (zoom, full screen, display scale)
    Palette,    // the colour scheme changed
    TimeBase,   // the oscilloscope runs at another time base; its screen was cleared
    Flux,       // the flux shown on the oscilloscope or taken off
    Unload,     // the window is closing
};

// What every part may know of the window: its state and the settings of its
// controls, read once by the window.
struct FormView {
    const WindowState& state;
    int gain = 1;            // 1, 2 or 10
    bool rectified = false;  // coupling "c.c."
    bool held = false;       // "Hold"
    TimeBase timeBase = kTimeBase;
    bool flux = false;         // the flux drawn beside the voltages
    ColourScheme scheme = {};  // the palette the scene is painted in
    double scale = 1;          // the scene's factor: display scale times zoom
};

class FormListener {
public:
    virtual ~FormListener() = default;
    virtual void formEvent(FormEvent event, const FormView& view) = 0;
    // A point the oscilloscope plotted, in its screen's pixels.
    virtual void tracePlotted(int channel, float x, float top, const FormView& view) {
        (void)channel, (void)x, (void)top, (void)view;
    }
};
