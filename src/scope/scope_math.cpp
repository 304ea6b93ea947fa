// SPDX-License-Identifier: MIT
#include "scope/scope_math.h"

#include "windings/winding_math.h"

#include <cmath>

ScopeValues scopeValues(int16_t mode, double theta, double hubSum, int16_t hubChannel0, int32_t hubChannel2) {
    ScopeValues v;
    auto set = [&v](int ch, int16_t value) {
        v.present[ch] = true;
        v.value[ch] = value;
    };
    const double third = 6.283 / 3;
    switch (mode) {
    case 2: set(0, roundHalfEven16(100 * std::sin(theta))); break;
    case 3:
        set(0, roundHalfEven16(100 * std::sin(theta)));
        set(1, roundHalfEven16(100 * std::sin(theta + 3.1415 / 2)));
        break;
    case 4:
    case 5:  // the six wide coils of PIGGOT see the full electrical angle, as the three-phase winding does
        set(0, roundHalfEven16(100 * std::sin(theta)));
        set(1, roundHalfEven16(100 * std::sin(theta + third)));
        set(2, roundHalfEven16(100 * std::sin(theta - third)));
        break;
    case 6:
    case 7:
        set(0, roundHalfEven16(hubChannel0));
        set(1, roundHalfEven16(mode == 6 ? -hubSum : hubSum));
        set(2, int16_t(hubChannel2));
        break;
    default: break;
    }
    return v;
}

float dotTop(double speed, int16_t value, int gain, bool rectified) {
    if (rectified && value < 0) value = int16_t(-value);
    return float(kScopeAxisY - ((speed * value) * gain) / 20);
}

double traceVolts(double speed, double value) { return speed * value / 20 / 25; }
