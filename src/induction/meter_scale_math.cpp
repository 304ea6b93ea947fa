// SPDX-License-Identifier: MIT
#include "induction/meter_scale_math.h"

#include <cmath>

namespace {

// Fine units: the marks end just inside the needle's tip, so the tip touches
// the mark of the value it shows; the numbers stand beyond the tip's reach.
constexpr double kOuter = kNeedleLength - 10;
// Tick lengths, measured inward from kOuter.
constexpr double kShort = 120, kMiddle = 180, kLong = 240;
// This is beyond the 4000-unit needle, so no number lies under its tip.
constexpr double kNumberRadius = 4260;

// The same geometry as needleTip: from the pivot, sin across, and y decreasing upward.
MeterPoint alongNeedle(double millivolts, double radius) {
    const double theta = meterAngle(millivolts);
    return {kNeedlePivotX + radius * std::sin(theta), kNeedlePivotY - radius * std::cos(theta)};
}

}  // namespace

double meterReading(double value, double speed, bool conductor) {
    // The conductor's halved divisor matches its doubled voltage. For example, a full-pitch turn
    // with value 100 at speed 10 reads 100/40·10 = 25 mV, the full scale. The conductor, whose
    // value is also 100, reads 12.5 mV.
    value = conductor ? value / 80 : value / 40;
    return speed * value;
}

std::vector<MeterMark> meterMarks() {
    std::vector<MeterMark> marks;
    // 25/2.5 gives 10 steps each way and 10/2.5 gives 4 per number. With i = 0 skipped there are
    // 20 marks; ±4 and ±8 are numbered (±10 and ±20 mV), the other even steps are middle ticks and
    // the odd ones short.
    const int steps = int(std::lround(kMeterFullScale / kMeterStep));
    const int perNumber = int(std::lround(kMeterNumberStep / kMeterStep));
    for (int i = -steps; i <= steps; ++i) {
        if (i == 0) continue;
        const double mv = i * kMeterStep;
        const bool numbered = i % perNumber == 0;
        const double length = numbered ? kLong : i % 2 == 0 ? kMiddle : kShort;
        const MeterPoint in = alongNeedle(mv, kOuter - length), out = alongNeedle(mv, kOuter);
        marks.push_back({mv, in.x, in.y, out.x, out.y, numbered});
    }
    return marks;
}

std::vector<double> meterNumbers() {
    std::vector<double> numbers;
    // floor(25/10) = 2, giving five numbers: −20, −10, 0, 10 and 20.
    const int steps = int(std::floor(kMeterFullScale / kMeterNumberStep));
    for (int i = -steps; i <= steps; ++i) numbers.push_back(i * kMeterNumberStep);
    return numbers;
}

MeterPoint meterNumberCentre(double millivolts) {
    MeterPoint c = alongNeedle(millivolts, kNumberRadius);
    // Only the zero's number moves sideways.
    if (millivolts == 0) c.x += kZeroNumberShift;
    return c;
}
