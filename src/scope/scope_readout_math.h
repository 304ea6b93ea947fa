// SPDX-License-Identifier: MIT
// The texts the oscilloscope shows beside its traces, free of the window.
#pragma once

#include "scope/scope_measure_math.h"

#include <QLocale>
#include <QString>

// "L1", "L2", "L3": the names of channels 0 to 2.
QString channelName(int channel);

// One channel: its name, frequency and peak, "—" for what cannot be measured,
// "fuori scala" for a peak off the screen: "L1  2,03 Hz  2,00 div".
QString traceReadout(int channel, const ScopeReadings& r, const QLocale& locale = QLocale());

// The phase between neighbouring channels that are both shown:
// "L2−L1 +120°   L3−L2 +120°"; empty when fewer than two are shown.
QString phaseReadout(const ScopeReadings& r, const QLocale& locale = QLocale());

// Time base and vertical scale for a gain of 1, 2 or 10: "200 ms/div   0,5 u/div".
QString scaleReadout(int gain, const QLocale& locale = QLocale(), const TimeBase& timeBase = kTimeBase);
// The flux's scale of perDiv u·s a division, on the strip beside the time
// base: "0,1 u·s/div".
QString fluxScaleText(double perDiv, const QLocale& locale = QLocale());
// The time base as a scale: "200 ms/div", "1 s/div".
QString timeBaseText(const TimeBase& timeBase, const QLocale& locale = QLocale());
// Every time base of kTimeBases by its division, as the key help names them:
// "200 ms, 400 ms, 1 s".
QString timeBaseChoices(const QLocale& locale = QLocale());
