// SPDX-License-Identifier: MIT
// The meter's scale: marks and numbers in mV where the needle stands for them.
#include "induction/meter_scale_math.h"
#include "window/form1.h"
#include "window/instrument_colours.h"

#include <cmath>

void Form1::addMeterScale(ClientArea* meter) {
    // Added before the needle and the zero mark, so that both lie over it.
    // One pixel wide: a smoothed slanted stroke would shade differently when
    // the needle's repaint cuts through it.
    for (const MeterMark& m : meterMarks()) {
        meter->add<Line>(float(m.x1), float(m.y1), float(m.x2), float(m.y2), int16_t(1), kMeterScale);
        if (!m.numbered) continue;
        LabelStyle style;
        style.points = 8.25;
        style.fore = kMeterScale;
        style.transparent = true;
        style.align = Qt::AlignHCenter;
        constexpr float kWidth = 40 * 15, kHeight = 14 * 15;
        const MeterPoint c = meterNumberCentre(m.millivolts);
        meter->add<Label>(float(c.x - kWidth / 2), float(c.y - kHeight / 2), kWidth, kHeight,
                          QString::number(std::lround(m.millivolts)).replace(QLatin1Char('-'), QChar(0x2212)), style);
    }
}
