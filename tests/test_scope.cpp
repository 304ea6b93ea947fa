// SPDX-License-Identifier: MIT
// The oscilloscope: channel values, the sweep, the traces on the screen.
#include "scope/scope_math.h"
#include "support.h"

#include <array>
#include <cmath>

namespace {

// Rounds to the nearest integer with the default rounding mode, so ties go to the even neighbour,
// the same way as the checks at the end of this test.
int16_t r(double v) { return int16_t(std::nearbyint(v)); }

// For every sampled angle, the present flags of each mode must match its case, and values are
// compared only on present channels.
TEST(ScopeMath, ChannelValuesOfEachMode) {
    for (double theta : {0.0, 1.0, 2.5, 17.3}) {
        SCOPED_TRACE(theta);
        // 6.283 / 3 is about 2.094, a third of 6.283. Modes 4 and 5 expect their second and third
        // channels that far ahead of and behind the first, while mode 3 puts its second channel
        // 1.57075 ahead, a quarter of it.
        const double t = 6.283 / 3;
        struct Case {
            int16_t mode;
            bool present[3];
            int16_t value[3];
        };
        // Only modes 6 and 7 read it: -123.456 gives 123 on channel 1 in mode 6 and -123 in mode
        // 7.
        const double hub = -123.456;
        const Case cases[] = {
            {0, {false, false, false}, {0, 0, 0}},
            {1, {false, false, false}, {0, 0, 0}},
            {2, {true, false, false}, {r(100 * std::sin(theta)), 0, 0}},
            {3, {true, true, false}, {r(100 * std::sin(theta)), r(100 * std::sin(theta + 1.57075)), 0}},
            {4,
             {true, true, true},
             {r(100 * std::sin(theta)), r(100 * std::sin(theta + t)), r(100 * std::sin(theta - t))}},
            {5,
             {true, true, true},
             {r(100 * std::sin(theta)), r(100 * std::sin(theta + t)), r(100 * std::sin(theta - t))}},
            {6, {true, true, true}, {0, 123, 0}},
            {7, {true, true, true}, {0, -123, 0}},
        };
        for (const Case& c : cases) {
            const ScopeValues v = scopeValues(c.mode, theta, hub, 0, 0);
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_EQ(v.present[ch], c.present[ch]) << "mode " << c.mode << " ch " << ch;
                if (c.present[ch]) EXPECT_EQ(v.value[ch], c.value[ch]) << "mode " << c.mode << " ch " << ch;
            }
        }
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(scopeValues(7, 0, 2.5, 0, 0).value[1], 2);
    // 2.5 goes down to 2 but 3.5 up to 4, and mode 6 negates 2.5 to -2, not -3.
    EXPECT_EQ(scopeValues(7, 0, 3.5, 0, 0).value[1], 4);
    EXPECT_EQ(scopeValues(6, 0, 2.5, 0, 0).value[1], -2);
}

// Every expected top is 104 minus speed times value times gain over 20, with the value's magnitude
// when rectified. Speed 10, value 50 and gain 2 give 54. Value -50 gives 129 in c.a. and 79
// rectified. Speed 0 stays at 104. Value 285 at gain 10 reaches -1321, unclipped.
TEST(ScopeMath, DotHeightBySpeedGainAndCoupling) {
    struct Case {
        double speed;
        int16_t value;
        int gain;
        bool rectified;
        float top;
    };
    const Case cases[] = {
        {10, 50, 1, false, 79},   {10, 50, 2, false, 54},    {10, 50, 10, false, -146},
        {10, -50, 1, false, 129}, {10, -50, 1, true, 79},    {10, -50, 10, true, -146},
        {0, 100, 10, false, 104}, {3, 7, 1, false, 102.95f}, {10, 285, 10, false, -1321},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(dotTop(c.speed, c.value, c.gain, c.rectified), c.top)
            << c.speed << " " << c.value << " x" << c.gain << (c.rectified ? " c.c." : " c.a.");
}

class Scope : public ::testing::Test {
protected:
    // Rotor and oscilloscope ticks in their real ratio, as the timers run them.
    void run(int scopeTicks) { Ticks(*w.form).scope(scopeTicks); }
    QImage traces() { return w->Pc7->client()->canvas(); }
    // Declared before w, so the directory exists when w is built from its path and, members being
    // destroyed in reverse order, outlives it.
    QTemporaryDir dir;
    Window w{dir.path()};
};

// In mode 2 the first tick still moves all three dots to x 1. After 500 ticks the stored x has
// wrapped, and the next tick clears the screen and restarts at 0.
TEST_F(Scope, SweepRunsOneToFiveHundredThenClearsAtZero) {
    w->Opt2_Click();
    w->Tim_Timer();
    EXPECT_EQ(w->state.ScopeX, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->Sp(i)->left(), 1.0f) << "every dot moves, shown or not";
    // The very first segment starts at the screen's top-left corner.
    EXPECT_EQ(rgb(traces(), 0, 10), 0xFF0000u);
    for (int i = 0; i < 499; ++i) w->Tim_Timer();
    EXPECT_EQ(w->state.ScopeX, 500);
    EXPECT_EQ(w->state.ScopePrevX[0], 0.0f) << "the stored x wraps once the dot reaches 500";
    // A rotor tick at speed 10 moves the value off 104, so the segment drawn after the wrap has
    // length.
    w->state.Speed = 10;
    w->TimerScroll_Timer();  // let the value leave the axis
    w->Tim_Timer();
    EXPECT_EQ(w->state.ScopeX, 0);
    EXPECT_EQ(rgb(traces(), 0, 10), 0xFFFFC0u) << "cleared at the wrap";
    EXPECT_EQ(rgb(traces(), 250, 104), 0xFFFFC0u);
    // The first segment after the clear is the vertical one at x = 0.
    const int y = w->state.ScopePrevY[0];
    // Were y 104, the segment would have no length and the midpoint check would prove nothing.
    ASSERT_NE(y, 104);
    EXPECT_EQ(rgb(traces(), 0, (y + 104) / 2), 0xFF0000u);
}

// After 300 ticks in mode 4, each colour must cover over 250 pixels, and the third dot must stand
// at dotTop of the current channel-2 value at gain 1, c.a.
TEST_F(Scope, TracesOfTheThreePhasesLieWhereTheValuesPutThem) {
    w->Opt4_Click();
    w->state.Speed = 10;
    run(300);
    const QImage img = traces();
    const Colour colours[3] = {0xFF0000u, 0x00FF00u, 0x0000FFu};
    int counted[3] = {};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (int c = 0; c < 3; ++c) counted[c] += rgb(img, x, y) == colours[c];
    for (int c = 0; c < 3; ++c) EXPECT_GT(counted[c], 250) << "channel " << c;
    // The blue trace reaches the point where its dot stands (within the pixel the segment ends on).
    bool reached = false;
    // The search takes the end column, the one before, and a row either side of the stored y.
    for (int dx = -1; dx <= 0; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            reached |= rgb(img, w->state.ScopeX + dx, w->state.ScopePrevY[2] + dy) == 0x0000FFu;
    EXPECT_TRUE(reached);
    EXPECT_EQ(w->Sp(2)->top(), dotTop(10, scopeValues(4, w->state.RotorAngle, 0, 0, 0).value[2], 1, false));
    // And the dots show over the traces.
    const QImage screen = grabClient(w->Pc7);
    // Four pixels inside the dot's rounded corner are read from a grab of the widget, where the
    // dots stand over the canvas.
    const int x = int(w->Sp(0)->left()) + 4, y = int(std::lround(w->Sp(0)->top())) + 4;
    EXPECT_EQ(rgb(screen, x, y), 0xFF0000u);
}

// The rotor's picture repeats after two pole pitches (247 px, a quarter pixel
// over) and turns its poles over after one (123 px): every coil, the six wide
// PIGGOT coils too, sees one electrical period in two pole pitches.
TEST_F(Scope, ThreePhaseTracesRepeatAfterTwoPolePitchesAndTurnOverAfterOne) {
    for (auto click : {&Form1::Opt4_Click, &Form1::Opt5_Click}) {
        (w.form.get()->*click)();
        SCOPED_TRACE(w->state.WindingMode);
        w->state.Speed = 1;
        const auto values = [this] {
            w->Tim_Timer();
            std::array<double, 3> v{};
            // At speed 1 and gain 1, 104 minus the top is value/20, so times 20 it gives back the
            // channel's value; the tolerance of 2 takes up the quarter pixel over.
            for (int ch = 0; ch < 3; ++ch) v[ch] = (104 - w->Sp(ch)->top()) * 20;
            return v;
        };
        // Scroll ticks add up across the starts and both modes, so each start checks a further
        // rotor position.
        for (int start : {0, 40, 100}) {
            for (int i = 0; i < start; ++i) w->TimerScroll_Timer();
            const auto before = values();
            // 123 ticks, one pole pitch, must negate each channel; 124 more make 247, two pitches,
            // and must bring it back.
            for (int i = 0; i < 123; ++i) w->TimerScroll_Timer();
            const auto half = values();
            for (int i = 0; i < 124; ++i) w->TimerScroll_Timer();
            const auto after = values();
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_NEAR(half[ch], -before[ch], 2) << "L" << ch + 1 << " after one pole pitch";
                EXPECT_NEAR(after[ch], before[ch], 2) << "L" << ch + 1 << " after two pole pitches";
            }
        }
    }
}

// After a clear and a full rectified sweep, every row from 105 down must keep the background; 100
// c.a. ticks must then mark row 130 somewhere.
TEST_F(Scope, RectifiedTracesNeverGoBelowTheAxis) {
    w->Opt4_Click();
    w->OpOsC->click();
    w->Pc7->Cls();
    w->state.Speed = 10;
    run(500);
    const QImage img = traces();
    for (int y = 105; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(rgb(img, x, y), 0xFFFFC0u) << x << "," << y;
    // The same values in c.a. do cross the axis.
    w->OpOSA->click();
    run(100);
    bool below = false;
    for (int x = 0; x < 500 && !below; ++x) below = rgb(traces(), x, 130) != 0xFFFFC0u;
    EXPECT_TRUE(below);
}

// The rotor moves once and then stands, so every tick plots the same value; at speed 4 a value of
// 50 at gain 10 puts the dot 100 above 104.
TEST_F(Scope, GainMultipliesTheDeviationFromTheAxis) {
    w->Opt2_Click();
    w->state.Speed = 4;
    w->state.ScrollPos = 20;
    w->TimerScroll_Timer();
    const int16_t value = scopeValues(2, w->state.RotorAngle, 0, 0, 0).value[0];
    ASSERT_NE(value, 0);
    struct {
        OptionButton* button;
        int gain;
    } gains[] = {{w->OpOS1, 1}, {w->OpOS2, 2}, {w->OpOs3, 10}};
    for (auto& g : gains) {
        g.button->click();
        w->Tim_Timer();
        EXPECT_FLOAT_EQ(104 - w->Sp(0)->top(), float(4.0 * value * g.gain / 20)) << "X " << g.gain;
    }
}

// Channel 1's last point must survive 30 ticks of mode 2. On return to mode 4, the next tick at x
// 71 must join it with a green segment, sought at the column halfway along, 2 px beyond both
// heights.
TEST_F(Scope, TracesContinueAcrossModeChanges) {
    w->Opt4_Click();
    w->state.Speed = 10;
    run(40);
    const float x1 = w->state.ScopePrevX[1];
    const int16_t y1 = w->state.ScopePrevY[1];
    w->Opt2_Click();
    run(30);
    EXPECT_EQ(w->state.ScopePrevX[1], x1) << "channel 1 rests while mode 2 plots only channel 0";
    EXPECT_EQ(w->state.ScopePrevY[1], y1);
    w->Opt4_Click();
    EXPECT_EQ(w->state.ScopeX, 70) << "a mode change leaves the sweep alone";
    w->Tim_Timer();
    // One green segment from where channel 1 ended to the new point.
    const int y2 = w->state.ScopePrevY[1];
    const QImage img = traces();
    const int midX = int((x1 + 71) / 2);
    bool found = false;
    for (int y = std::min<int>(y1, y2) - 2; y <= std::max<int>(y1, y2) + 2 && !found; ++y)
        found = rgb(img, midX, y) == 0x00FF00u;
    EXPECT_TRUE(found);
}

// A click alone hides the hub links, while the pole letters and links are set only at the next
// tick, so each check follows the tick it needs.
TEST_F(Scope, PoleLettersOnlyInTheMotorModeAndHubLinksInBothHubModes) {
    EXPECT_TRUE(w->Lc1->visible()) << "as laid out until the first tick";
    w->Tim_Timer();
    EXPECT_FALSE(w->Lc1->visible());
    w->Opt6_Click();
    w->Tim_Timer();
    EXPECT_FALSE(w->Lc2->visible());
    EXPECT_TRUE(w->Pc(52)->visible());
    EXPECT_TRUE(w->Po2->visible());
    w->Opt7_Click();
    EXPECT_FALSE(w->Pc(52)->visible()) << "the reset hides the links";
    w->Tim_Timer();
    EXPECT_TRUE(w->Lc1->visible() && w->Lc2->visible() && w->Lc3->visible());
    EXPECT_TRUE(w->Pc(57)->visible());
    w->Opt3_Click();
    w->Tim_Timer();
    EXPECT_FALSE(w->Lc3->visible());
    EXPECT_FALSE(w->Pc(57)->visible());
}

// In mode 6, red and blue stay on 104, and green stands value/20 above it, the value being -HubSum
// rounded.
TEST_F(Scope, HubTracesShowTheSeriesVoltageWithRedAndBlueOnTheAxis) {
    w->Opt6_Click();
    w->state.Speed = 1;
    w->TimerScroll_Timer();
    w->Tim_Timer();
    EXPECT_EQ(w->Sp(0)->top(), 104.0f);
    EXPECT_EQ(w->Sp(2)->top(), 104.0f);
    EXPECT_FLOAT_EQ(w->Sp(1)->top(), float(104 - (1.0 * r(-w->state.HubSum)) / 20));
}

}  // namespace

namespace {

// The rotor's timer is off so only the explicit tick moves it, the window is shown so real paints
// occur, and 20 ticks keep the sweep from wrapping. After settling and resetting the spies, one
// tick of each must repaint at most a 16 px strip of the scope and the rotor exactly once.
TEST(ScopeRepaint, ATickRepaintsOnlyTheNarrowStripItsDotsAndSegmentsTouch) {
    QTemporaryDir dir;
    Window w(dir.path());
    w->Opt4_Click();
    w->state.Speed = 10;
    w->TimerScroll->setEnabled(false);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    for (int i = 0; i < 20; ++i) w->Tim_Timer();
    PaintSpy scope(w->Pc7->client()), rotor(w->Pc0->client());
    settle();
    scope.reset();
    rotor.reset();
    w->TimerScroll_Timer();
    w->Tim_Timer();
    settle();
    EXPECT_GE(scope.paints, 1);
    EXPECT_LE(scope.area.width(), 16) << "around x = " << w->state.ScopeX;
    EXPECT_EQ(rotor.paints, 1) << "the rotor view is repainted once, by its Refresh";
}

}  // namespace
