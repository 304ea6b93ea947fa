// SPDX-License-Identifier: MIT
#include "instruments/graticule_math.h"

#include "scope/scope_math.h"
#include "scope/scope_measure_math.h"

namespace {
// One dot every 5 px: the grid stays quieter than any trace.
constexpr int kDotPitch = 5;
}  // namespace

std::vector<QLineF> graticuleDots() {
    std::vector<QLineF> dots;
    const auto dot = [&dots](int x, int y) { dots.emplace_back(x, y + 0.5, x + 1, y + 0.5); };
    const int axis = int(kScopeAxisY);
    // Nine lines across: the left one would sit on the border, the right one under the frames.
    for (int x = kScopeDivX; x < kScopeSweep; x += kScopeDivX)
        for (int y = axis % kDotPitch; y < kScopeRows; y += kDotPitch)
            if (y != axis) dot(x, y);
    for (int y = axis % kScopeDivY; y < kScopeRows; y += kScopeDivY) {
        if (y == axis) continue;
        for (int x = kDotPitch; x < kScopeSweep; x += kDotPitch)
            if (x % kScopeDivX != 0) dot(x, y);
    }
    return dots;
}
