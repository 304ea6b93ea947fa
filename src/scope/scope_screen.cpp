// SPDX-License-Identifier: MIT
// The oscilloscope's graticule, legend and scale text.
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"
#include "window/form1.h"
#include "window/instrument_colours.h"

namespace {
// One dot every 5 px: the grid stays quieter than any trace.
constexpr int kDotPitch = 5;
}  // namespace

int Form1::scopeGain() const {
    int gain = 1;
    if (OpOS2->value()) gain = 2;
    if (OpOs3->value()) gain = 10;
    return gain;
}

void Form1::DrawGraticule() {
    // Drawn into the screen's picture before any trace, so that traces, dots
    // and axis all lie over it. Each dot is one pixel of the layout: a segment
    // across the middle of that pixel covers it at any scale.
    const auto dot = [this](int x, int y) {
        Pc7->Line(float(x), float(y) + 0.5f, float(x + 1), float(y) + 0.5f, kGraticule);
    };
    const int axis = int(kScopeAxisY);
    // Nine lines across: the left one would sit on the border, the right one under the frames.
    for (int x = kScopeDivX; x < kScopeSweep; x += kScopeDivX)
        for (int y = axis % kDotPitch; y < kScopeRows; y += kDotPitch)
            if (y != axis) dot(x, y);
    for (int y = axis % kScopeDivY; y < kScopeRows; y += kScopeDivY) {
        if (y == axis) continue;
        for (int x = kDotPitch; x < kScopeSweep; x += kDotPitch)
            if (x % kScopeDivX != 0) dot(x, y);
    }
    graticuleShown_ = true;
}

void Form1::ShowScopeScreen() {
    const bool shown = Pc7->visible();
    ScopeHead->setVisible(shown);
    for (int ch = 0; ch < 3; ++ch) {
        const bool on = ch == 0 || Sp(ch)->visible();
        TraceLabel[ch]->setVisible(on);
        TraceSwatch[ch]->setVisible(on);
    }
    // The first time the screen shows, before any sweep has cleared it.
    if (shown && !graticuleShown_) DrawGraticule();
}

void Form1::ShowScopeScale() { ScaleLabel->setCaption(scaleReadout(scopeGain())); }
