// SPDX-License-Identifier: MIT
// The oscilloscope's texts, on a strip above the screen that no trace
// reaches: each channel's colour, name and measurements, the scale and the
// phases.
#pragma once

#include "scope/scope_measure_math.h"

#include <QString>

class ClientArea;
class Label;
class Line;
class Panel;
class Readout;
struct WindingFacts;

class ScopeLegend {
public:
    // root: the window's client area.
    explicit ScopeLegend(ClientArea* root);
    // The strips show with the screen, a channel's legend with its trace.
    void show(const WindingFacts& winding);
    // flux: the flux's scale too, after the time base and the gain's.
    void showScale(int gain, const TimeBase& timeBase, bool flux);
    void showReadings(const ScopeReadings& r);

    Panel* head = nullptr;  // above the screen
    Label* traceLabel[3] = {};
    Line* traceSwatch[3] = {};
    // With the flux it adds the flux's scale and widens into the room the
    // widest phases leave, its font smaller where the line needs it.
    Label* scaleLabel = nullptr;
    Label* phaseLabel = nullptr;
    // The same texts reached with Tab, where a screen reader speaks them; the
    // flux's scale only while the flux shows.
    Readout* traceReading[3] = {};
    Readout* phaseReading = nullptr;
    Readout* fluxReading = nullptr;

private:
    float fluxScaleWidth_ = 0;  // the scale label's width with the flux's scale
};
