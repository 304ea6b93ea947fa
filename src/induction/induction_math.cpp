// SPDX-License-Identifier: MIT
#include "induction/induction_math.h"

#include "induction/meter_scale_math.h"
#include "rotor/rotor_math.h"

#include <cmath>

// Each E(k) is 50·sin of the rotor angle plus a fixed offset in multiples of pi. E(1) sits half a
// turn from E(0), moved further by pitchOffset·pi/polePitch, so at pitchOffset 0 it is exactly
// opposite. E(6) and E(7) copy E(4) and E(5).
Signals conductorSignals(double rotorAngle, int32_t pitchOffset, double polePitch) {
    constexpr double pi = kModelPi;
    Signals s;
    double* E = s.E;
    E[0] = 50 * std::sin(rotorAngle + 0.0);
    E[1] = 50 * std::sin((rotorAngle + pi) + (pitchOffset * pi) / polePitch);
    E[3] = 50 * std::sin(rotorAngle + 1.3 * pi);
    E[4] = 50 * std::sin(rotorAngle + 0.37 * pi);
    E[5] = 50 * std::sin(rotorAngle + 1.5 * pi);
    E[6] = E[4];  // the second sides of coils 3 and 4 carry the first sides of 4 and 5
    E[7] = E[5];
    E[8] = 50 * std::sin(rotorAngle + 0.6 * pi);
    s.hubSum = ((E[3] - E[6]) - (E[4] - E[7])) + (E[5] - E[8]);
    return s;
}

double meterValue(double rotorAngle, int32_t pitchOffset, double polePitch, bool conductor) {
    // The conductor forces offset 0: then E(1) = −50 sin θ and E(0) − E(1) = 100 sin θ, the
    // full-pitch swing.
    const Signals s = conductorSignals(rotorAngle, conductor ? 0 : pitchOffset, polePitch);
    return s.E[0] - s.E[1];
}

TerminalCaptions terminalCaptions(double hubSum) {
    // A zero sum falls through to "-", "+".
    if (hubSum < 0) return {"+", "-"};
    return {"-", "+"};
}

MotorCaptions motorCaptions(double e3) {
    // A zero E(3) takes the N, S, N branch.
    if (e3 > 0) return {{"S", "N", "S"}, "-", "+"};
    return {{"N", "S", "N"}, "+", "-"};
}

NeedleTip needleTip(float x1, float y1, double value, double speed, bool conductor) {
    const double theta = meterAngle(meterReading(value, speed, conductor));
    // The 4000 is the needle's length from (x1, y1); a zero angle points straight up, and y falls
    // as the needle rises.
    return {float(x1 + 4000 * std::sin(theta)), float(y1 - 4000 * std::cos(theta))};
}

QString pitchReadout(int32_t pitchOffset, const QLocale& locale) {
    // The span is pitchOffset/123 + 1, floored to hundredths, with a trailing zero dropped. For
    // example, −12 gives r ≈ 0.9024 and t = 90, so the text is "0" + "." + "9"; 0 gives "1" with
    // no fraction.
    const double r = pitchOffset / 123.0 + 1;
    const long t = long(std::floor(r * 100));
    const long whole = t / 100, hundredths = t % 100;
    QString text = QString::number(whole);
    if (hundredths != 0) {
        QString digits = QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
        if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += locale.decimalPoint() + digits;
    }
    return text;
}
