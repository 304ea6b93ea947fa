// SPDX-License-Identifier: MIT
#include "export/meter_record.h"

#include "scope/time_base.h"

void MeterRecord::clear() {
    rows_.clear();
    ticks_ = 0;
}

void MeterRecord::add(double millivolts, int speed, std::optional<double> flux) {
    // The tick count keeps rising after the oldest rows drop, so the first kept row's time is then
    // no longer zero.
    rows_.push_back(Row{double(ticks_++) * TimeBase::rotorTickMs() / 1000.0, millivolts, speed, flux});
    if (rows_.size() > kMaxRows) rows_.pop_front();
}
