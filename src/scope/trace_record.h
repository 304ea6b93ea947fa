// SPDX-License-Identifier: MIT
// The points of the current sweep, per channel, as the oscilloscope plots
// them: what an export of the traces writes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TraceRecord {
public:
    // A plotted point in the screen's layout pixels: the sweep position and
    // the top of the channel's dot.
    struct Point {
        int16_t x;
        float y;
        double flux = 0;  // the channel's flux linkage at that point, u x s
        int speed = 0;    // the rotor's speed when it was plotted
        bool operator==(const Point&) const = default;
    };
    TraceRecord();
    // The sweep starts over: the screen was cleared.
    void clear();
    void add(int channel, int16_t x, float y, double flux = 0, int speed = 0);
    const std::vector<Point>& points(int channel) const { return points_.at(channel); }

private:
    std::array<std::vector<Point>, 3> points_;
};
