// SPDX-License-Identifier: MIT
// The oscilloscope's readings, taken from the plotted traces, against the
// formulas over modes, speeds, gains and couplings; their texts.
#include "induction/induction_math.h"
#include "instruments.h"
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"

#include <cmath>

namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// f = speed x 50 / (2 x pole pitch), the pole pitch being the 987-px turn over the poles.
double formulaHz(int mode, double speed, bool rectified) {
    const double pitch = 987.0 / (mode >= 6 ? 10 : 8);
    double f = speed * 50 / (2 * pitch);
    return rectified ? 2 * f : f;
}

// Largest swing of the hub trace's value, from the model's own voltages.
double hubAmplitude() {
    double top = 0;
    for (int i = 0; i < 4000; ++i) top = std::max(top, std::abs(conductorSignals(i * 0.001571, 0, 123.375).hubSum));
    return std::round(top);
}

struct Case {
    int mode, speed, gain;
    bool rectified;
};

TEST_F(InstrumentWindow, FrequencyPeakAndPhaseReadFromTheTracesSettleAfterEveryChange) {
    const double hub = hubAmplitude();
    const Case cases[] = {
        {4, 10, 1, false}, {4, 5, 1, false},  {4, 10, 2, false}, {4, 10, 10, false}, {4, 1, 10, false},
        {4, 1, 1, false},  {4, 10, 1, true},  {3, 10, 1, false}, {3, 7, 2, true},    {2, 3, 1, true},
        {5, 10, 1, false}, {5, 1, 1, true},   {6, 10, 1, false}, {6, 5, 1, false},   {7, 4, 1, true},
        {4, 0, 1, false},  {2, 2, 10, false},
    };
    // Each case starts from another set-up that has run a sweep: the change must wash its points out.
    mode(4);
    speed(6);
    run(501);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " speed " << c.speed << " X " << c.gain
                                        << (c.rectified ? " c.c." : " c.a."));
        mode(c.mode);
        speed(c.speed);
        gain(c.gain);
        (c.rectified ? w->OpOsC : w->OpOSA)->click();
        // One sweep, or one period of the slowest voltage when that is longer, and two updates.
        const double hz = formulaHz(c.mode, c.speed, false);
        const int period = hz > 0 ? int(kScopeTicksPerSecond / hz) : 0;
        run(std::max(501, period) + 2 * kReadoutTicks);
        const ScopeReadings& r = instruments().scopeReadings();

        const bool sine = c.mode <= 5;
        for (int ch = 0; ch < 3; ++ch) {
            const bool plotted = c.mode >= 4 || ch < c.mode - 1;
            EXPECT_EQ(r.shown[ch], plotted) << "L" << ch + 1;
            if (!plotted) continue;
            const bool moves = c.speed > 0 && (sine || ch == 1);
            if (!moves) {
                EXPECT_TRUE(std::isnan(r.hz[ch]) && std::isnan(r.peakDiv[ch])) << "L" << ch + 1 << " is flat";
                EXPECT_TRUE(instruments().scopeReadout(ch).endsWith(QStringLiteral("\u2014  \u2014")))
                    << instruments().scopeReadout(ch).toStdString();
                continue;
            }
            const double want = formulaHz(c.mode, c.speed, c.rectified);
            EXPECT_NEAR(r.hz[ch], want, 0.02 * want) << "L" << ch + 1;
            const double swing = c.speed * (sine ? 100 : hub) * c.gain / 20;
            const bool off = swing > kScopeAxisY || (!c.rectified && swing > kScopeRows - 1 - kScopeAxisY);
            EXPECT_EQ(r.clipped[ch], off) << "L" << ch + 1;
            if (off) EXPECT_TRUE(instruments().scopeReadout(ch).endsWith(QStringLiteral("fuori scala")));
            else EXPECT_NEAR(r.peakDiv[ch], swing / kScopeDivY, 0.02 * swing / kScopeDivY) << "L" << ch + 1;
        }
        // Neighbours: three-phase 120 degrees apart, two-phase 90; rectified, the same
        // shift falls in half the period.
        const double sinePhase[2] = {c.mode == 3 ? 90.0 : 120.0, 120.0};
        for (int pair = 0; pair < 2; ++pair) {
            if (!r.shown[pair] || !r.shown[pair + 1]) continue;
            if (!sine || c.speed == 0) {
                EXPECT_TRUE(std::isnan(r.phase[pair])) << "pair " << pair;
                continue;
            }
            double want = c.rectified ? 2 * sinePhase[pair] : sinePhase[pair];
            if (want > 180) want -= 360;
            double got = r.phase[pair];
            if (std::abs(want) == 180 && got < 0) got += 360;
            EXPECT_NEAR(got, want, 3) << "pair " << pair;
        }
        // What shows is what was measured.
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(instruments().scopeReadout(ch), traceReadout(ch, r));
        EXPECT_EQ(instruments().scopePhaseReadout(), phaseReadout(r));
    }
}

// Every speed in every mode and coupling: the frequency of each moving trace.
TEST_F(InstrumentWindow, EverySpeedModeAndCouplingReadsTheFormulasFrequency) {
    for (int m = 2; m <= 7; ++m)
        for (bool rectified : {false, true}) {
            mode(m);
            (rectified ? w->OpOsC : w->OpOSA)->click();
            for (int v = 1; v <= 10; ++v) {
                SCOPED_TRACE(testing::Message() << "mode " << m << " speed " << v << (rectified ? " c.c." : " c.a."));
                speed(v);
                run(int(kScopeTicksPerSecond / formulaHz(m, v, false)) + 2 * kReadoutTicks);
                const double want = formulaHz(m, v, rectified);
                for (int ch = 0; ch < 3; ++ch)
                    if (m <= 5 ? ch < m - 1 || m >= 4 : ch == 1)
                        EXPECT_NEAR(instruments().scopeReadings().hz[ch], want, 0.02 * want) << "L" << ch + 1;
            }
        }
}

// A slow trace takes longer than a sweep to show a period: until then it reads
// "—", never a number taken from part of a period.
TEST_F(InstrumentWindow, SlowTraceWaitsForAPeriodAndNeverReadsPartOfOne) {
    mode(4);
    speed(1);
    run(4);
    const int period = int(kScopeTicksPerSecond / formulaHz(4, 1, false));
    int shownAt = -1;
    for (int t = 0; t < 2 * period && shownAt < 0; t += kReadoutTicks) {
        run(kReadoutTicks);
        const double hz = instruments().scopeReadings().hz[0];
        if (!std::isnan(hz)) {
            shownAt = t;
            EXPECT_NEAR(hz, formulaHz(4, 1, false), 0.02 * formulaHz(4, 1, false));
        }
    }
    EXPECT_GE(shownAt, 0);
    EXPECT_LE(shownAt, period + kReadoutTicks) << "settles within one period";
}

TEST_F(InstrumentWindow, ReadoutsChangeAFewTimesASecondAtMostAndStandStillOnceSettled) {
    mode(4);
    speed(10);
    run(600);
    QString last = instruments().scopeReadout(0);
    int changes = 0, ticks = 0;
    for (; ticks < 2000; ++ticks) {
        run(1);
        if (instruments().scopeReadout(0) != last) {
            ++changes;
            last = instruments().scopeReadout(0);
        }
    }
    EXPECT_LE(changes, ticks / kReadoutTicks);
    EXPECT_LE(changes, 2) << "a settled reading does not flicker";
}

TEST(InstrumentTexts, ReadoutsAndScalesInTheLocalesNotation) {
    ScopeReadings r;
    r.shown[0] = r.shown[1] = r.shown[2] = true;
    r.hz[0] = 2.026;
    r.peakDiv[0] = 2;
    r.hz[1] = 0.2026;
    r.peakDiv[1] = 0.2;
    r.hz[2] = 2.533;
    r.clipped[2] = true;
    r.phase[0] = 119.6;
    const std::pair<QString, const char*> cases[] = {
        {traceReadout(0, r, kItalian), "L1  2,03 Hz  2,00 div"},
        {traceReadout(1, r, kItalian), "L2  0,203 Hz  0,20 div"},
        {traceReadout(2, r, kItalian), "L3  2,53 Hz  fuori scala"},
        {traceReadout(0, ScopeReadings(), kItalian), "L1  \u2014  \u2014"},
        {phaseReadout(r, kItalian), "L2\u2212L1 +120\u00B0   L3\u2212L2 \u2014"},
        {scaleReadout(1, kItalian), "200 ms/div   1 u/div"},
        {scaleReadout(2, kItalian), "200 ms/div   0,5 u/div"},
        {scaleReadout(10, QLocale::c()), "200 ms/div   0.1 u/div"},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(text, QString::fromUtf8(want));
    r.shown[2] = false;
    r.phase[0] = -90;
    EXPECT_EQ(phaseReadout(r, kItalian), QString::fromUtf8("L2\u2212L1 -90\u00B0"));
    r.shown[1] = false;
    EXPECT_EQ(phaseReadout(r, kItalian), QString());
}

}  // namespace
