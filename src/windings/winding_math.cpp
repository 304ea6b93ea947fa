// SPDX-License-Identifier: MIT
#include "windings/winding_math.h"

#include "windings/winding_table.h"

#include <QCoreApplication>

#include <cmath>

// 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
int32_t roundHalfEven32(double v) {
    return int32_t(std::nearbyint(v));  // default rounding mode: ties to even
}

int16_t roundHalfEven16(double v) { return int16_t(std::nearbyint(v)); }

// Works on the fractional part of i / n. With n 3, i 3 (fraction 0) gets kRed, i 4 (about 0.333)
// gets kGreen and i 5 (about 0.667) gets kBlue; with n 9, i 1 (0.111) keeps previous.
int32_t phaseColour(int i, int n, int32_t previous) {
    const double q = double(i) / n;
    const float f = float(q - std::floor(q));
    if (f > 0.6f) return kBlue;
    if (f > 0.3f) return kGreen;
    // Only whole multiples of n reach zero; fractions in (0, 0.3] fall through to previous.
    if (f == 0) return kRed;
    return previous;
}

// Three parallel tables are indexed by entry. QT_TRANSLATE_NOOP only marks each text, and
// translate runs on every call, so the result follows the language loaded at that moment.
QString windingText(int entry) {
    static const char* const heading[5] = {
        QT_TRANSLATE_NOOP("Windings", "Avvolgimento monofase "), QT_TRANSLATE_NOOP("Windings", "Avvolgimento bifase "),
        QT_TRANSLATE_NOOP("Windings", "Avvolgimento trifase "), QT_TRANSLATE_NOOP("Windings", "Avvolgimento 'PIGGOT'"),
        QT_TRANSLATE_NOOP("Windings", "Avvolgimento 'HUB'")};
    static const char* const poles[5] = {
        QT_TRANSLATE_NOOP("Windings", "8 poli"), QT_TRANSLATE_NOOP("Windings", "8 poli"),
        QT_TRANSLATE_NOOP("Windings", "8 poli"), QT_TRANSLATE_NOOP("Windings", "8 poli"),
        QT_TRANSLATE_NOOP("Windings", "10 poli")};
    static const char* const coils[5] = {
        QT_TRANSLATE_NOOP("Windings", "8 bobine "), QT_TRANSLATE_NOOP("Windings", "8 bobine per fase"),
        QT_TRANSLATE_NOOP("Windings", "8 bobine per fase"), QT_TRANSLATE_NOOP("Windings", "2 bobine per fase"),
        QT_TRANSLATE_NOOP("Windings", "3 bobine per fase")};
    if (entry < 0 || entry > 4) return {};
    const auto say = [](const char* source) { return QCoreApplication::translate("Windings", source); };
    const QString crlf = QStringLiteral("\r\n");
    return say(heading[entry]) + crlf + crlf + say(poles[entry]) + crlf + say(coils[entry]) + crlf +
           QCoreApplication::translate("Windings", "10 spire") + crlf + crlf;
}

// Modes outside 0 to kWindingCount - 1 give 0, not the clamped neighbour that windingFacts would
// return.
int coilCount(int mode) { return mode >= 0 && mode < kWindingCount ? windingFacts(mode).coils : 0; }

// Each case steps coil i along x by a pitch-scaled amount. With mode 2, pitch 40 and i 3, left is
// 3 + 2 * 40 = 83 and span is 32.
CoilSpec coilSpec(int mode, int i, double polePitch, int32_t previousColour) {
    const double pp = polePitch;
    switch (mode) {
    case 2: return {3 + (i - 1) * pp, pp * 0.8, 16, 8, kRed};
    case 3: {
        // Even i gets kRed and odd i gets kGreen: i 4 gives half 2.0, i 5 gives 2.5.
        const double half = double(i) / 2;
        return {3 + ((i - 1) * pp) / 2, pp * 0.75, 16, 9, int32_t(half - std::floor(half) == 0 ? kRed : kGreen)};
    }
    case 4: return {3 + ((i - 2) * pp) / 3, pp * 0.82, 8, 4, phaseColour(i, 3, previousColour)};
    case 5: return {3 + (i * pp) * 1.33, pp, 35, 18, phaseColour(i, 3, previousColour)};
    case 6:
    case 7: return {3 + ((i - 1) * pp) / 1.127, pp / 1.3, 8, 4.0, phaseColour(i, 9, previousColour)};
    // Any other mode gives a zero spec and keeps previousColour.
    default: return {0, 0, 0, 0, previousColour};
    }
}
