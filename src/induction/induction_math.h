// SPDX-License-Identifier: MIT
// The induced voltages and what the display derives from them, free of the window.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// E(k) of the nine markers (E(2) is never formed and stays 0) and the series
// voltage of hub coils 3, 4 and 5 with the middle one reversed.
struct Signals {
    double E[9] = {};
    double hubSum = 0;
};
Signals conductorSignals(double rotorAngle, int32_t pitchOffset, double polePitch);

// What the needle is handed: the turn's E(0) − E(1), and for the lone
// conductor its own voltage as at full pitch, whatever span the turn was given.
double meterValue(double rotorAngle, int32_t pitchOffset, double polePitch, bool conductor);

// Terminal signs of the hub winding (mode 6) by the sign of the series voltage.
struct TerminalCaptions {
    const char* po1;
    const char* po2;
};
TerminalCaptions terminalCaptions(double hubSum);

// Pole letters and terminal signs of the hub motor (mode 7) by the sign of E(3).
struct MotorCaptions {
    const char* lc[3];
    const char* po1;
    const char* po2;
};
MotorCaptions motorCaptions(double e3);

// Tip of the meter needle, in the meter panel's fine units.
struct NeedleTip {
    float x2, y2;
};
NeedleTip needleTip(float x1, float y1, double value, double speed, bool conductor);

// Span of the single turn in pole pitches, cut to hundredths, in the locale's notation.
QString pitchReadout(int32_t pitchOffset, const QLocale& locale = QLocale());
