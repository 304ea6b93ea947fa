// SPDX-License-Identifier: MIT
// The oscilloscope's texts: above the screen each channel's colour, name and
// measurements; under the traces, on a strip of its own that no trace
// reaches, the scale and the phases.
#pragma once

#include "scope/scope_measure_math.h"

#include <QString>

class ClientArea;
class Label;
class Line;
class Panel;
struct WindingFacts;

class ScopeLegend {
public:
    // root: the window's client area; scope: the oscilloscope screen's.
    ScopeLegend(ClientArea* root, ClientArea* scope);
    // The strips show with the screen, a channel's legend with its trace.
    void show(const WindingFacts& winding);
    void showScale(int gain, const TimeBase& timeBase);
    void showReadings(const ScopeReadings& r);

    Panel* head = nullptr;  // above the screen: legend and measurements
    Label* traceLabel[3] = {};
    Line* traceSwatch[3] = {};
    Panel* foot = nullptr;  // the screen's lowest rows: scale and phases
    Label* scaleLabel = nullptr;
    Label* phaseLabel = nullptr;
};
