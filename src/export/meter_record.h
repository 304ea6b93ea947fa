// SPDX-License-Identifier: MIT
// The needle meter's readings, one a rotor tick: what an export writes where
// the meter, not the oscilloscope, shows the voltage.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

class MeterRecord {
public:
    struct Row {
        double seconds;              // from the record's start
        double millivolts;           // the needle's reading
        int speed;                   // the rotor's speed at that tick
        std::optional<double> flux;  // the flux linkage, mV x s, where it is shown
        bool operator==(const Row&) const = default;
    };
    // The last 10 s: a few periods at the slowest speed, a worksheet's worth.
    static constexpr std::size_t kMaxRows = 500;

    // A new winding or span: the readings before it belong to another set-up.
    void clear();
    // One rotor tick's reading; the oldest goes once the record is full.
    void add(double millivolts, int speed, std::optional<double> flux);
    const std::deque<Row>& rows() const { return rows_; }

private:
    std::deque<Row> rows_;
    long long ticks_ = 0;  // since the record's start
};
