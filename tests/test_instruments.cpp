// SPDX-License-Identifier: MIT
// The instruments' numbers: measurements taken from the plotted traces, the
// graticule beneath them, the scale texts, the meter's scale, the speed.
// Runs at the display scale the environment gives (1 and 2).
#include "induction/induction_math.h"
#include "induction/meter_scale_math.h"
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"
#include "support.h"
#include "window/instrument_colours.h"

#include <cmath>

namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// f = speed x 50 / (2 x pole pitch), the pole pitch being the 987-px turn over the poles.
double formulaHz(int mode, double speed, bool rectified) {
    const double pitch = 987.0 / (mode >= 6 ? 10 : 8);
    double f = speed * 50 / (2 * pitch);
    if (mode == 5) f /= 2;
    return rectified ? 2 * f : f;
}

// Largest swing of the hub trace's value, from the model's own voltages.
double hubAmplitude() {
    double top = 0;
    for (int i = 0; i < 4000; ++i) top = std::max(top, std::abs(conductorSignals(i * 0.001571, 0, 123.375).hubSum));
    return std::round(top);
}

class Instruments : public ::testing::Test {
protected:
    // Five oscilloscope ticks per rotor tick, as the two timers run.
    void run(int scopeTicks) {
        for (int i = 0; i < scopeTicks; ++i) {
            if (phase_++ % 5 == 0) w->TimerScroll_Timer();
            w->Tim_Timer();
        }
    }
    void mode(int m) {
        void (Form1::*modes[8])() = {&Form1::Opt0_Click, &Form1::Opt1_Click, &Form1::Opt2_Click, &Form1::Opt3_Click,
                                     &Form1::Opt4_Click, &Form1::Opt5_Click, &Form1::Opt6_Click, &Form1::Opt7_Click};
        OptionButton* opts[8] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
        opts[m]->setChecked(true);
        (w.form.get()->*modes[m])();
    }
    void gain(int g) { (g == 10 ? w->OpOs3 : g == 2 ? w->OpOS2 : w->OpOS1)->click(); }
    void speed(int s) {
        while (w->state.Speed < s) w->BtPlus_Click();
        while (w->state.Speed > s) w->Btminus_Click();
    }
    QTemporaryDir dir;
    Window w{buildDir()};
    int phase_ = 0;
};

struct Case {
    int mode, speed, gain;
    bool rectified;
};

TEST_F(Instruments, FrequencyPeakAndPhaseReadFromTheTracesSettleAfterEveryChange) {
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
        const ScopeReadings& r = w->scopeReadings();

        const bool sine = c.mode <= 5;
        for (int ch = 0; ch < 3; ++ch) {
            const bool plotted = c.mode >= 4 || ch < c.mode - 1;
            EXPECT_EQ(r.shown[ch], plotted) << "L" << ch + 1;
            if (!plotted) continue;
            const bool moves = c.speed > 0 && (sine || ch == 1);
            if (!moves) {
                EXPECT_TRUE(std::isnan(r.hz[ch]) && std::isnan(r.peakDiv[ch])) << "L" << ch + 1 << " is flat";
                EXPECT_TRUE(w->scopeReadout(ch).endsWith(QStringLiteral("\u2014  \u2014")))
                    << w->scopeReadout(ch).toStdString();
                continue;
            }
            const double want = formulaHz(c.mode, c.speed, c.rectified);
            EXPECT_NEAR(r.hz[ch], want, 0.02 * want) << "L" << ch + 1;
            const double swing = c.speed * (sine ? 100 : hub) * c.gain / 20;
            const bool off = swing > kScopeAxisY || (!c.rectified && swing > kScopeRows - 1 - kScopeAxisY);
            EXPECT_EQ(r.clipped[ch], off) << "L" << ch + 1;
            if (off) EXPECT_TRUE(w->scopeReadout(ch).endsWith(QStringLiteral("fuori scala")));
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
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(w->scopeReadout(ch), traceReadout(ch, r));
        EXPECT_EQ(w->scopePhaseReadout(), phaseReadout(r));
    }
}

// A slow trace takes longer than a sweep to show a period: until then it reads
// "—", never a number taken from part of a period.
TEST_F(Instruments, SlowTraceWaitsForAPeriodAndNeverReadsPartOfOne) {
    mode(4);
    speed(1);
    run(4);
    const int period = int(kScopeTicksPerSecond / formulaHz(4, 1, false));
    int shownAt = -1;
    for (int t = 0; t < 2 * period && shownAt < 0; t += kReadoutTicks) {
        run(kReadoutTicks);
        const double hz = w->scopeReadings().hz[0];
        if (!std::isnan(hz)) {
            shownAt = t;
            EXPECT_NEAR(hz, formulaHz(4, 1, false), 0.02 * formulaHz(4, 1, false));
        }
    }
    EXPECT_GE(shownAt, 0);
    EXPECT_LE(shownAt, period + kReadoutTicks) << "settles within one period";
}

TEST_F(Instruments, ReadoutsChangeAFewTimesASecondAtMostAndStandStillOnceSettled) {
    mode(4);
    speed(10);
    run(600);
    QString last = w->scopeReadout(0);
    int changes = 0, ticks = 0;
    for (; ticks < 2000; ++ticks) {
        run(1);
        if (w->scopeReadout(0) != last) {
            ++changes;
            last = w->scopeReadout(0);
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

// ---- pictures -----------------------------------------------------------------

bool isTrace(QRgb c) { return c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu; }

// Device pixels per layout pixel of a panel's client area.
double scaleOf(Panel* p) { return double(grabClient(p).width()) / (p->width() - 2); }

// The graticule lies beneath everything: a second window that never showed its
// screen gets the same segments drawn on a bare canvas, and wherever that shows
// a trace, the real screen shows the same trace.
TEST_F(Instruments, GraticuleLiesOnlyWhereNoTraceDotOrAxisIs) {
    Window bare(buildDir());
    mode(4);
    speed(10);
    run(501);  // the sweep wraps: a fresh screen with its graticule
    for (int i = 0; i < 450; ++i) {
        float from[3][2];
        for (int ch = 0; ch < 3; ++ch) from[ch][0] = w->state.ScopePrevX[ch], from[ch][1] = w->state.ScopePrevY[ch];
        run(1);
        const Colour colours[3] = {0x0000FF, 0x00FF00, 0xFF0000};
        for (int ch = 0; ch < 3; ++ch)
            bare->Pc7->Line(from[ch][0], from[ch][1], w->Sp(ch)->left(), w->Sp(ch)->top(), colours[ch]);
    }
    const QImage& screen = w->Pc7->client()->canvas();
    const QImage& traces = bare->Pc7->client()->canvas();
    ASSERT_EQ(screen.size(), traces.size());
    const QRgb grid = toQColor(kGraticule).rgb() & 0xFFFFFF;
    const double s = screen.width() / 558.0;
    int covered = 0, gridPixels = 0, offGrid = 0, traced = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb t = rgb(traces, x, y), c = rgb(screen, x, y);
            if (isTrace(t)) {
                ++traced;
                covered += c != t;
            }
            if (c != grid) continue;
            ++gridPixels;
            // On a line of the grid: 50 px apart across, 25 px up and down from the axis.
            const int lx = int(x / s), ly = int(y / s);
            offGrid += lx % kScopeDivX != 0 && (ly - 104) % kScopeDivY != 0;
        }
    EXPECT_GT(traced, 1000);
    EXPECT_EQ(covered, 0) << "trace pixels under the graticule";
    EXPECT_GT(gridPixels, 500 * s * s);
    EXPECT_EQ(offGrid, 0);

    // The axis and the dots are drawn over it: where a grid line meets the
    // axis, the axis shows; so does each dot's middle.
    const QImage shown = grabClient(w->Pc7);
    for (int x = kScopeDivX; x < kScopeSweep; x += kScopeDivX)
        EXPECT_EQ(rgb(shown, int((x + 0.5) * s), int(104.5 * s)), 0x000000u) << "axis at " << x;
    for (int ch = 0; ch < 3; ++ch) {
        const QPoint middle(int((w->Sp(ch)->left() + 4.5) * s), int((w->Sp(ch)->top() + 4.5) * s));
        EXPECT_NE(rgb(shown, middle.x(), middle.y()), grid) << "dot " << ch;
    }
}

// After a change of scale the screen starts again with a crisp graticule at
// the new scale, not the old one stretched.
TEST_F(Instruments, GraticuleIsDrawnAgainAtANewScale) {
    mode(4);
    speed(10);
    run(100);
    const double before = w->Pc7->client()->scale();
    w->setDisplayScale(before * 2);
    const QImage& screen = w->Pc7->client()->canvas();
    const QRgb grid = toQColor(kGraticule).rgb() & 0xFFFFFF, back = 0xFFFFC0;
    const double s = screen.width() / 558.0;  // device pixels per layout pixel
    int gridPixels = 0, other = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb c = rgb(screen, x, y);
            gridPixels += c == grid;
            other += c != grid && c != back;
        }
    EXPECT_EQ(other, 0) << "blurred or stale pixels";
    EXPECT_GT(gridPixels, 500 * s * s);
    // Each dot of the grid is a whole layout pixel: s x s device pixels.
    const int x = int(50 * s), y = int(4 * s);
    for (int dy = 0; dy < int(s); ++dy)
        for (int dx = 0; dx < int(s); ++dx) EXPECT_EQ(rgb(screen, x + dx, y + dy), grid) << dx << "," << dy;
}

// The scale text names the gain in force from the moment it is chosen, and
// the picture of the text changes with it.
TEST_F(Instruments, ScaleTextFollowsTheGainAtOnce) {
    mode(4);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    const double s = scaleOf(w->Pc7);
    const QRect strip(0, int(196 * s), int(230 * s), int(18 * s));
    QImage pictures[3];
    const int gains[3] = {1, 2, 10};
    for (int i = 0; i < 3; ++i) {
        gain(gains[i]);
        EXPECT_EQ(w->scopeScaleReadout(), scaleReadout(gains[i]));
        pictures[i] = grabClient(w->Pc7).copy(strip);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    gain(1);
    EXPECT_EQ(grabClient(w->Pc7).copy(strip), pictures[0]);
}

// Dark pixels of a grab inside a rectangle, and their mean position.
struct Ink {
    int count = 0;
    double x = 0, y = 0;
};
Ink ink(const QImage& img, const QRect& r) {
    Ink k;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++k.count;
                k.x += x + 0.5;
                k.y += y + 0.5;
            }
    if (k.count) k.x /= k.count, k.y /= k.count;
    return k;
}

// The needle, sent to a value, points at the scale's mark and number for that
// value; a full-pitch turn reads twice what the conductor reads.
TEST_F(Instruments, MeterScaleStandsWhereTheNeedlePoints) {
    mode(0);
    w->state.Speed = 10;
    const double s = scaleOf(w->Pc6);
    w->Line1->setVisible(false);
    const QImage scale = grabClient(w->Pc6);
    w->Line1->setVisible(true);
    for (double mv : {-20.0, -10.0, 10.0, 20.0}) {
        SCOPED_TRACE(mv);
        w->MoveNeedle(mv * 80 / 10);  // conductor: speed x value / 80 mV
        const QImage needle = grabClient(w->Pc6);
        // The needle's line, from its drawn pixels well below the scale.
        const double pivotX = 176 * s, pivotY = 300 * s;
        const Ink low = ink(needle, QRect(0, int(120 * s), needle.width(), int(4 * s)));
        ASSERT_GT(low.count, 0);
        const double slope = (low.x - pivotX) / (low.y - pivotY);
        // The mark: its dark pixels in the band just under the tip's reach.
        const MeterPoint top = meterNumberCentre(mv);
        const double markY = (kNeedlePivotY - 3900 * std::cos(meterAngle(mv))) / 15 * s;
        const double atMark = pivotX + slope * (markY - pivotY);
        const Ink mark = ink(scale, QRect(int(atMark - 6 * s), int(markY - s), int(12 * s), int(2 * s)));
        ASSERT_GT(mark.count, 0);
        EXPECT_NEAR(mark.x, atMark, 1.0 * s);
        // The number: its ink centred on the needle's line.
        const double numberY = top.y / 15 * s;
        const double atNumber = pivotX + slope * (numberY - pivotY);
        const Ink number = ink(scale, QRect(int(atNumber - 20 * s), int(numberY - 8 * s), int(40 * s), int(16 * s)));
        ASSERT_GT(number.count, 0);
        EXPECT_NEAR(number.x, atNumber, 2.5 * s) << "number off the needle's line";
    }

    // Over a period at speed 10: the conductor swings to 12.5 mV, the turn to 25.
    double most[2] = {};
    for (int m = 0; m < 2; ++m) {
        mode(m);
        for (int i = 0; i < 30; ++i) {
            w->TimerScroll_Timer();
            const double theta = std::atan2(w->Line1->x2() - w->Line1->x1(), w->Line1->y1() - w->Line1->y2());
            most[m] = std::max(most[m], 100 * theta);
        }
    }
    EXPECT_NEAR(most[0], 12.5, 0.3);
    EXPECT_NEAR(most[1], 2 * most[0], 0.3);
    EXPECT_LE(most[1], kMeterFullScale);
}

// The speed shows beside "+" and "-" at once, and neither it nor the strip
// above the oscilloscope covers an element that shows.
TEST_F(Instruments, SpeedShowsAtOnceAndReadoutsCoverNoElement) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    const QString velocita = QString::fromUtf8("Velocit\u00e0 %1");
    EXPECT_EQ(w->speedReadout(), velocita.arg(0));
    const double s = scaleOf(w->Pc7);
    const QRect value(int(696 * s), int(604 * s), int(64 * s), int(30 * s));
    const QImage zero = grabImage(w.form.get()).copy(value);
    for (int i = 0; i < 7; ++i) w->BtPlus->click();
    EXPECT_EQ(w->speedReadout(), velocita.arg(7));
    EXPECT_NE(grabImage(w.form.get()).copy(value), zero);
    w->Btminus->click();
    EXPECT_EQ(w->speedReadout(), velocita.arg(6));
    for (int i = 0; i < 6; ++i) w->Btminus->click();
    EXPECT_EQ(grabImage(w.form.get()).copy(value), zero);

    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        mode(m);
        EXPECT_EQ(w->ScopeHead->visible(), w->Pc7->visible());
        const bool legend[3] = {m >= 2, m >= 3, m >= 4};
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(w->TraceLabel[ch]->visible() && w->ScopeHead->visible(), legend[ch]) << "L" << ch + 1;
            EXPECT_TRUE(w->scopeReadout(ch).startsWith(channelName(ch)));
        }
        std::vector<QRect> ours = {QRect(696, 588, 64, 46)};
        if (w->ScopeHead->visible()) ours.push_back(QRect(136, 427, 560, 20));
        for (QObject* o : w->client->children()) {
            auto* widget = qobject_cast<QWidget*>(o);
            if (!widget || widget == w->ScopeHead || widget->isHidden()) continue;
            const double k = w->client->scale();
            const QRect layout(int(std::lround(widget->x() / k)), int(std::lround(widget->y() / k)),
                               int(std::lround(widget->width() / k)), int(std::lround(widget->height() / k)));
            for (const QRect& r : ours)
                EXPECT_FALSE(r.intersects(layout)) << "covers a widget at " << layout.x() << "," << layout.y();
        }
    }
    // The legend's colours are the traces' own.
    mode(4);
    const QImage head = grabClient(w->ScopeHead);
    const QRgb colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(rgb(head, int((11 + 186 * ch) * s), int(10 * s)), colours[ch]);
}

}  // namespace
