// SPDX-License-Identifier: MIT
#include "scope/scope_readout_math.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The dash shown for every reading that is NaN.
const QString kNone = QStringLiteral("\u2014");

QString hertz(double hz, const QLocale& locale) {
    if (std::isnan(hz)) return kNone;
    // Three figures: 0,203 Hz at the slowest trace, 5,07 Hz at the fastest.
    return locale.toString(hz, 'f', hz < 1 ? 3 : 2) + QStringLiteral(" Hz");
}

QString peak(const ScopeReadings& r, int ch, const QLocale& locale) {
    // Off-scale wins over the NaN test, so a clipped channel reads "fuori scala" even though its
    // peakDiv was left NaN.
    if (r.clipped[ch]) return QCoreApplication::translate("Scope", "fuori scala");
    if (std::isnan(r.peakDiv[ch])) return kNone;
    return locale.toString(r.peakDiv[ch], 'f', 2) + QStringLiteral(" div");
}

}  // namespace

QString channelName(int channel) { return QStringLiteral("L%1").arg(channel + 1); }

QString traceReadout(int channel, const ScopeReadings& r, const QLocale& locale) {
    return QStringLiteral("%1  %2  %3")
        .arg(channelName(channel), hertz(r.hz[channel], locale), peak(r, channel, locale));
}

QString phaseReadout(const ScopeReadings& r, const QLocale& locale) {
    QStringList parts;
    for (int pair = 0; pair < 2; ++pair) {
        if (!r.shown[pair] || !r.shown[pair + 1]) continue;
        const double d = r.phase[pair];
        QString value = kNone;
        if (!std::isnan(d)) {
            // Rounded before the sign test: 179.6 shows as 180 with no plus, 0.4 as 0 with no
            // plus, negatives with the locale's minus.
            const long degrees = std::lround(d);
            value = (degrees > 0 && degrees < 180 ? QStringLiteral("+") : QString()) +
                    locale.toString(qlonglong(degrees)) + QStringLiteral("\u00B0");
        }
        // The label names the later channel less the earlier, "L2−L1", with a typographic minus.
        parts << QStringLiteral("%1\u2212%2 %3").arg(channelName(pair + 1), channelName(pair), value);
    }
    return parts.join(QStringLiteral("   "));
}

namespace {

// A division of the time base: "200 ms", "1 s".
QString divisionTime(const TimeBase& timeBase, const QLocale& locale) {
    const int ms = timeBase.msAcross(kScopeDivX);
    // Whole seconds are shown in s: 1000 ms at the slowest base reads "1 s", 400 stays "400 ms".
    if (ms % 1000 == 0) return QCoreApplication::translate("Scope", "%1 s").arg(locale.toString(ms / 1000));
    return QCoreApplication::translate("Scope", "%1 ms").arg(locale.toString(ms));
}

}  // namespace

QString fluxScaleText(double perDiv, const QLocale& locale) {
    // Two significant digits, so 0.1 stays "0,1" and 0.125 shows as "0,12" in a comma locale.
    return QCoreApplication::translate("Scope", "%1 u·s/div").arg(locale.toString(perDiv, 'g', 2));
}

QString timeBaseText(const TimeBase& timeBase, const QLocale& locale) {
    return divisionTime(timeBase, locale) + QStringLiteral("/div");
}

QString timeBaseChoices(const QLocale& locale) {
    QStringList all;
    // Listed in the order of kTimeBases, fastest first.
    for (const TimeBase& tb : kTimeBases) all << divisionTime(tb, locale);
    return all.join(QStringLiteral(", "));
}

QString scaleReadout(int gain, const QLocale& locale, const TimeBase& timeBase) {
    // u: the height of one division at X 1, the oscilloscope's own unit.
    return QCoreApplication::translate("Scope", "%1/div   %2 u/div")
        .arg(divisionTime(timeBase, locale), locale.toString(1.0 / gain, 'g', 2));
}
