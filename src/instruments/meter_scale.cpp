// SPDX-License-Identifier: MIT
#include "instruments/meter_scale.h"

#include "elements/elements.h"
#include "induction/meter_scale_math.h"
#include "elements/instrument_colours.h"

#include <cmath>

void addMeterScale(ClientArea* meter) {
    // One pixel wide: a smoothed slanted stroke would shade differently when
    // the needle's repaint cuts through it.
    for (const MeterMark& m : meterMarks())
        meter->add<Line>(float(m.x1), float(m.y1), float(m.x2), float(m.y2), int16_t(1), kMeterScale);
    LabelStyle style;
    style.points = 8.25;
    style.fore = kMeterScale;
    style.transparent = true;
    style.align = Qt::AlignHCenter;
    constexpr float kWidth = kMeterNumberWidth, kHeight = kMeterNumberHeight;
    for (const double mv : meterNumbers()) {
        const MeterPoint c = meterNumberCentre(mv);
        meter->add<Label>(float(c.x - kWidth / 2), float(c.y - kHeight / 2), kWidth, kHeight,
                          QString::number(std::lround(mv)).replace(QLatin1Char('-'), QChar(0x2212)), style);
    }
}
