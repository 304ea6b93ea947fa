// SPDX-License-Identifier: MIT
// The meter's scale, from the needle's own deflection law, free of the window.
#pragma once

#include <vector>

// The needle in the meter panel's fine units: its pivot, below the panel
// once start-up has set it, and its length.
inline constexpr double kNeedlePivotX = 2640, kNeedlePivotY = 4500, kNeedleLength = 4000;

// The deflection law: speed times the voltage difference over 80 for a
// conductor, over 40 for a turn, is what the needle shows, in mV; the needle
// turns by a hundredth of that in radians.
double meterReading(double value, double speed, bool conductor);
inline double meterAngle(double millivolts) { return millivolts / 100; }

// The scale runs from -25 to 25 mV, the turn's full swing at speed 10, with a
// mark every 2.5 mV (none at 0, where the zero mark stands) and numbers every 10.
inline constexpr double kMeterFullScale = 25, kMeterStep = 2.5, kMeterNumberStep = 10;

struct MeterMark {
    double millivolts;
    double x1, y1, x2, y2;  // inner and outer end, fine units
    bool numbered;
};
std::vector<MeterMark> meterMarks();

// The numbered readings, −20 to 20 mV, 0 among them.
std::vector<double> meterNumbers();

// Where a reading's number stands: the centre of its text, fine units. The
// zero mark reaches the panel's top edge, so the "0" stands just beside it.
struct MeterPoint {
    double x, y;
};
MeterPoint meterNumberCentre(double millivolts);
// The box of a number's text, fine units.
inline constexpr double kMeterNumberWidth = 40 * 15, kMeterNumberHeight = 14 * 15;
// Its text's half width at most, a pixel to spare: fine units from the zero
// mark to the centre of the "0".
inline constexpr double kZeroNumberShift = 6 * 15;
