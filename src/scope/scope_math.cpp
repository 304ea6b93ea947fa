// SPDX-License-Identifier: MIT
#include "scope/scope_math.h"

#include "windings/winding_math.h"
#include "windings/winding_table.h"

#include <cmath>

ScopeValues scopeValues(int16_t mode, double theta, double hubSum, int16_t hubChannel0, int32_t hubChannel2) {
    ScopeValues v;
    auto set = [&v](int ch, int16_t value) {
        v.present[ch] = true;
        v.value[ch] = value;
    };
    const WindingFacts& facts = windingFacts(mode);
    // Hub windings take their three channels from the values the tick passed in, and theta plays
    // no part.
    if (facts.hubWinding()) {
        set(0, roundHalfEven16(hubChannel0));
        set(1, roundHalfEven16(facts.hub == Hub::Generator ? -hubSum : hubSum));
        set(2, int16_t(hubChannel2));
        return v;
    }
    for (int ch = 0; ch < 3; ++ch)
        if (facts.shows(ch)) set(ch, roundHalfEven16(100 * std::sin(theta + facts.phase[ch])));
    return v;
}

float dotTop(double speed, int16_t value, int gain, bool rectified) {
    if (rectified && value < 0) value = int16_t(-value);
    // Example: speed 10, value 100, gain 2 gives 10 x 100 x 2 / 20 = 100, so the dot's top is at
    // 104 - 100 = 4.
    return float(kScopeAxisY - ((speed * value) * gain) / 20);
}

double traceVolts(double speed, double value) { return speed * value / 20 / kScopeDivY; }
