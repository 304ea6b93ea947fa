// SPDX-License-Identifier: MIT
// A single step while held: 20 ms of the machine, exactly as the ticks run
// when it is not held.
#include "instruments/instruments.h"
#include "rotor/rotor_math.h"
#include "scope/scope_math.h"
#include "scope/time_base.h"
#include "support.h"

namespace {

// A window set to a winding and a speed, run for a few rotor ticks with
// their oscilloscope ticks.
void prepare(Window& w, int mode, int speed) {
    w->TimerScroll_Timer();  // the start-up tick
    OptionButton* modes[8] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
    modes[mode]->click();
    for (int i = 0; i < speed; ++i) w->BtPlus->click();
    Ticks(*w.form).rotor(7);
    w->TimerScroll->setEnabled(false);  // no stray tick from the event loop
}

std::vector<TraceRecord::Point> lastPoints(Form1& w, int ch, int n) {
    const auto& p = w.exporter().traces().points(ch);
    return std::vector<TraceRecord::Point>(p.end() - std::min<long>(n, long(p.size())), p.end());
}

TEST(Step, OneRotorTickThenFiveOscilloscopeTicksAsWhenRunning) {
    struct Case {
        int mode;
        const char* name;
        bool channels[3];
    };
    const Case modes[] = {{0, "Conduttore (meter)", {false, false, false}},
                          {4, "Trifase", {true, true, true}},
                          {6, "HUB", {true, true, true}}};
    for (const Case& m : modes) {
        for (int speed : {0, 1, 10}) {
            SCOPED_TRACE(std::string(m.name) + ", speed " + std::to_string(speed));
            Window held(buildDir()), running(buildDir());
            prepare(held, m.mode, speed);
            prepare(running, m.mode, speed);
            held->ChH->click();
            ASSERT_EQ(held->ChH->value(), 1);
            const double scroll = held->state.ScrollPos;
            const int16_t x = held->state.ScopeX;

            held->StepHeld();
            Ticks(*running.form).rotor(1);

            EXPECT_EQ(held->state.ScrollPos, advanceScroll(scroll, speed));
            EXPECT_EQ(held->state.ScrollPos, scroll + speed) << "the rotor moves by the speed";
            EXPECT_EQ(held->state.ScopeX, x + 5) << "the sweep moves by 5 px";
            EXPECT_EQ(held->state.RotorAngle, rotorAngle(held->state.ScrollPos, held->state.PoleCount));
            EXPECT_EQ(held->state.RotorAngle, running->state.RotorAngle);
            EXPECT_EQ(held->state.HubSum, running->state.HubSum);
            for (int k : {0, 1, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(held->Li(k)->y1(), running->Li(k)->y1()) << "marker " << k;
            EXPECT_EQ(held->Line1->x2(), running->Line1->x2()) << "needle";
            EXPECT_EQ(held->Line1->y2(), running->Line1->y2());
            EXPECT_EQ(held->Lab3->caption(), running->Lab3->caption());
            EXPECT_EQ(held->Po2->caption(), running->Po2->caption());
            EXPECT_TRUE(held->Pc0->client()->canvas() == running->Pc0->client()->canvas()) << "rotor view";
            EXPECT_TRUE(held->Pc7->client()->canvas() == running->Pc7->client()->canvas()) << "traces";
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_EQ(held->Sp(ch)->top(), running->Sp(ch)->top()) << "dot " << ch;
                if (!m.channels[ch]) continue;
                // Five points at the value of the new instant: the rotor tick ran first.
                const auto points = lastPoints(*held.form, ch, 5);
                ASSERT_EQ(points.size(), 5u);
                const ScopeValues v =
                    scopeValues(held->state.WindingMode, held->state.RotorAngle, held->state.HubSum, 0, 0);
                for (int i = 0; i < 5; ++i) {
                    EXPECT_EQ(points[i].x, x + 1 + i);
                    EXPECT_EQ(points[i].y, dotTop(speed, v.value[ch], 1, false)) << "channel " << ch << " point " << i;
                }
                EXPECT_EQ(points, lastPoints(*running.form, ch, 5));
            }
            EXPECT_EQ(held->ChH->value(), 1) << "Hold stays set";
            EXPECT_FALSE(held->TimerScroll->enabled());
            EXPECT_FALSE(held->Tim->enabled());
            for (QWidget* c : std::initializer_list<QWidget*>{held->Frm, held->Frame1, held->Frame2, held->BtPlus,
                                                              held->Btminus, held->Btleft, held->BtRight})
                EXPECT_FALSE(c->isEnabled()) << "the controls stay locked";
        }
    }
}

TEST(Step, TenStepsDrawTenShortStepsOfFivePoints) {
    Window w(buildDir());
    prepare(w, 4, 10);
    w->ChH->click();
    const int16_t x = w->state.ScopeX;
    for (int i = 0; i < 10; ++i) w->StepHeld();
    EXPECT_EQ(w->state.ScopeX, x + 50);
    const auto points = lastPoints(*w.form, 0, 50);
    ASSERT_EQ(points.size(), 50u);
    int rises = 0;
    for (int step = 0; step < 10; ++step) {
        for (int i = 1; i < 5; ++i) EXPECT_EQ(points[step * 5 + i].y, points[step * 5].y) << "step " << step;
        if (step > 0) rises += points[step * 5].y != points[step * 5 - 1].y;
    }
    EXPECT_EQ(rises, 9) << "each step brings a new value";
}

TEST(Step, DoesNothingUnlessHeld) {
    Window w(buildDir());
    prepare(w, 4, 5);
    const double scroll = w->state.ScrollPos;
    const int16_t x = w->state.ScopeX;
    const QImage traces = w->Pc7->client()->canvas();
    w->StepHeld();
    EXPECT_EQ(w->state.ScrollPos, scroll);
    EXPECT_EQ(w->state.ScopeX, x);
    EXPECT_TRUE(w->Pc7->client()->canvas() == traces);
}

// Across the sweep's end the step clears the screen as a running tick does,
// and the record of the sweep starts over with it.
TEST(Step, AcrossTheSweepsEndTheRecordStartsOver) {
    Window w(buildDir());
    prepare(w, 2, 3);
    w->ChH->click();
    w->state.ScopeX = 498;
    w->StepHeld();
    EXPECT_EQ(w->state.ScopeX, 2);
    const auto& points = w->exporter().traces().points(0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 0);
    EXPECT_EQ(points[2].x, 2);
}

// What a step adds at each time base: its five oscilloscope ticks make five
// points at 200 ms/div, two and three in turn at 400 ms/div (a point every
// two ticks), one at 1 s/div.
TEST(Step, EachTimeBaseAddsThePointsItsFiveTicksMake) {
    const struct Case {
        int timeBase;
        int added[4];
    } cases[] = {{0, {5, 5, 5, 5}}, {1, {2, 3, 2, 3}}, {2, {1, 1, 1, 1}}};
    static_assert(std::size(cases) == kTimeBaseCount);
    for (const Case& c : cases) {
        SCOPED_TRACE("time base " + std::to_string(c.timeBase));
        Window w(buildDir());
        prepare(w, 4, 3);
        w->setTimeBase(c.timeBase);
        w->ChH->click();
        for (int step = 0; step < 4; ++step) {
            const size_t before = w->exporter().traces().points(0).size();
            const int16_t x = w->state.ScopeX;
            w->StepHeld();
            EXPECT_EQ(int(w->exporter().traces().points(0).size() - before), c.added[step]) << "step " << step;
            EXPECT_EQ(w->state.ScopeX - x, c.added[step] * kTimeBases[c.timeBase].pixelsPerPoint);
        }
    }
}

// T while held clears the screen, and the dots and the readings of what it
// showed go with the traces: nothing of the old sweep stays mid-screen.
TEST(Step, ANewTimeBaseWhileHeldTakesTheDotsAndTheReadoutsWithTheTraces) {
    Window w(buildDir());
    prepare(w, 4, 5);
    Ticks ticks(*w.form);
    ticks.rotor(400);  // the readouts have seen whole periods
    while (w->state.ScopeX < 250) ticks.rotor(1);
    ASSERT_FALSE(w->instruments().scopeReadout(0).contains(QStringLiteral("\u2014")))
        << w->instruments().scopeReadout(0).toStdString();
    w->ChH->click();
    ASSERT_GE(w->Sp(0)->left(), 250);
    w->setTimeBase(1);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(w->Sp(ch)->left(), 0) << "dot " << ch;
    // Past the dots' width at the sweep's start, no trace or dot colour is left.
    const QImage screen = grabClient(w->Pc7);
    int marks = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 12; x < 490; ++x)
            for (uint32_t colour : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x008000u}) marks += rgb(screen, x, y) == colour;
    EXPECT_EQ(marks, 0);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(w->instruments().scopeReadout(ch), QStringLiteral("L%1  \u2014  \u2014").arg(ch + 1));
    EXPECT_FALSE(w->instruments().scopePhaseReadout().contains(QStringLiteral("\u00B0")))
        << w->instruments().scopePhaseReadout().toStdString();
}

}  // namespace
