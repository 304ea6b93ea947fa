// SPDX-License-Identifier: MIT
// Both timers of the window run on one clock: a late wake-up replays their
// ticks in the order they fell due, so a stall draws what on-time ticks would
// have drawn, and the oscilloscope counts from the window's first show. Every
// clock here is driven by hand.
#include "support.h"

#include <string>

namespace {

constexpr int64_t kMs = 1000000;

// A 20 ms and a 4 ms timer on one clock. Each tick writes its letter: upper
// case when it is the last of its timer in that wake-up, lower case when
// another of the same timer follows (the rotor leaves its painting to that one).
struct TwoTimers {
    int64_t now = 0;
    std::string log;
    std::function<void(TwoTimers&, int)> onRotor;  // with the rotor tick's number
    int rotorTicks = 0;
    TickClock clock{nullptr, [this] { return now; }};
    Timer rotor{clock, 20, false, [this] {
                    log += rotor.catchingUp() ? 'r' : 'R';
                    if (onRotor) onRotor(*this, ++rotorTicks);
                }};
    Timer scope{clock, 4, false, [this] { log += scope.catchingUp() ? 's' : 'S'; }};
};

TEST(TickClock, ALateWakeUpReplaysBothTimersInTheOrderTheirTicksFellDue) {
    using Act = std::function<void(TwoTimers&, int)>;
    const Act stopsItself = [](TwoTimers& t, int n) {
        if (n == 1) t.rotor.setEnabled(false);
    };
    const Act holdsBoth = [](TwoTimers& t, int n) {
        if (n == 2) t.rotor.setEnabled(false), t.scope.setEnabled(false);
    };
    const Act restartsScope = [](TwoTimers& t, int n) {
        if (n == 1) t.scope.restart();
    };
    struct Case {
        const char* what;
        int64_t scopeFrom;  // < 0: the oscilloscope stays off
        int64_t wake;
        Act onRotor;
        const char* order;
    };
    const Case cases[] = {
        {"equal due times: the rotor, which joined first, runs first",
         0,
         100 * kMs,
         {},
         "ssssrsssssrsssssrsssssrsssssRS"},
        {"the oscilloscope 1 ms behind: five of its ticks after each rotor tick",
         kMs,
         100 * kMs,
         {},
         "ssssrsssssrsssssrsssssrssssSR"},
        {"a stall of 1 s replays the last 100 ms of each", 0, 1000 * kMs, {}, "ssssrsssssrsssssrsssssrsssssRS"},
        {"one rotor interval late", 0, 20 * kMs, {}, "ssssRS"},
        {"the rotor stops itself: the oscilloscope replays on", 0, 100 * kMs, stopsItself,
         "ssssrssssssssssssssssssssS"},
        {"Hold in the second rotor tick ends both replays", 0, 100 * kMs, holdsBoth, "ssssrsssssr"},
        {"a restarted timer owes nothing from before", 0, 100 * kMs, restartsScope, "ssssrrrrR"},
        {"the rotor alone", -1, 100 * kMs, {}, "rrrrR"},
    };
    for (const Case& c : cases) {
        TwoTimers t;
        t.onRotor = c.onRotor;
        t.rotor.setEnabled(true);
        t.now = std::max<int64_t>(0, c.scopeFrom);
        if (c.scopeFrom >= 0) t.scope.setEnabled(true);
        t.now = c.wake;
        t.clock.wake();
        EXPECT_EQ(t.log, c.order) << c.what;
        t.rotor.wake();
        EXPECT_EQ(t.log, c.order) << c.what << ": a second wake-up at once owes nothing";
    }
}

// Woken once per rotor interval, the clock runs what fell due since, in the
// same order as before; '|' ends a wake-up, each at the time nextWake() said.
TEST(TickClock, OneWakeUpPerRotorTickRunsTheTicksInTheirOrder) {
    using Act = std::function<void(TwoTimers&, int)>;
    const Act stopsAtTheSecond = [](TwoTimers& t, int n) {
        if (n == 2) t.rotor.setEnabled(false);
    };
    struct Case {
        const char* what;
        bool rotorOn;
        int64_t scopeFrom;  // < 0: the oscilloscope stays off
        Act onRotor;
        const char* log;
        std::vector<int64_t> wakes;  // ms
    };
    const Case cases[] = {
        {"the oscilloscope 1 ms behind: its ticks wait for the rotor's",
         true,
         kMs,
         {},
         "S|ssSR|ssssSR|ssssSR|",
         {5, 20, 40, 60}},
        {"equal due times: the rotor first, as before", true, 0, {}, "S|sssRS|ssssRS|ssssRS|", {4, 20, 40, 60}},
        {"the rotor alone", true, -1, {}, "R|R|R|R|", {20, 40, 60, 80}},
        {"the oscilloscope alone: every 20 ms after the last wake-up",
         false,
         0,
         {},
         "S|ssssS|ssssS|ssssS|",
         {4, 24, 44, 64}},
        {"the rotor stopped at speed 0: the oscilloscope keeps the interval",
         true,
         kMs,
         stopsAtTheSecond,
         "S|ssSR|ssssSR|ssssS|",
         {5, 20, 40, 60}},
    };
    for (const Case& c : cases) {
        TwoTimers t;
        t.clock.setWakeInterval(20);
        t.onRotor = c.onRotor;
        t.rotor.setEnabled(c.rotorOn);
        t.now = std::max<int64_t>(0, c.scopeFrom);
        if (c.scopeFrom >= 0) t.scope.setEnabled(true);
        std::vector<int64_t> wakes;
        for (size_t i = 0; i < c.wakes.size(); ++i) {
            ASSERT_GE(t.clock.nextWake(), t.now) << c.what;
            t.now = t.clock.nextWake();
            wakes.push_back(t.now / kMs);
            t.clock.wake();
            t.log += '|';
        }
        EXPECT_EQ(t.log, c.log) << c.what;
        EXPECT_EQ(wakes, c.wakes) << c.what;
    }
    TwoTimers idle;
    idle.clock.setWakeInterval(20);
    EXPECT_EQ(idle.clock.nextWake(), -1) << "no timer running, no wake-up";
}

TEST(TickClock, AfterAStallTheWakeUpsFallOnTheRotorsTicksAgain) {
    TwoTimers t;
    t.clock.setWakeInterval(20);
    t.rotor.setEnabled(true);
    t.now = kMs;
    t.scope.setEnabled(true);
    t.now = 1003 * kMs;  // a second late, between two rotor ticks
    t.clock.wake();
    EXPECT_EQ(t.log, "ssssrsssssrsssssrsssssrsssssRS") << "the bound on catching up holds: 100 ms replayed";
    EXPECT_EQ(t.rotor.ticks(), 5u);
    EXPECT_EQ(t.scope.ticks(), 25u);
    EXPECT_EQ(t.clock.nextWake(), 1020 * kMs) << "the next rotor tick";
    t.log.clear();
    t.now = 1020 * kMs;
    t.clock.wake();
    EXPECT_EQ(t.log, "sssSR");
}

// A window in "Trifase" at speed 10 on a hand-driven clock, the rotor due at
// 20 ms, 40 ms, ... and the oscilloscope 1 ms behind, at 5 ms, 9 ms, ... A
// probe on the same clock, due with the oscilloscope and joined after it,
// records the red dot's height after every oscilloscope tick.
class StallRun {
public:
    StallRun() : w(buildDir()) {
        w->TimerScroll_Timer();  // the start-up tick
        w->show();
        settle();
        w->tickClock->setClock([this] { return now; });
        w->Opt4_Click();  // enables the rotor timer at 0 ms
        w->state.Speed = 10;
        now = kMs;
        w->Tim->setEnabled(true);
        auto* probe = new Timer(*w->tickClock, 4, false, [this] { heights.push_back(w->Sp(0)->top()); });
        probe->setEnabled(true);
    }
    void runTo(int64_t t) {
        now = t;
        w->tickClock->wake();
    }
    Form1* operator->() { return w.operator->(); }
    int64_t now = 0;
    std::vector<float> heights;

private:
    Window w;
};

TEST(TickClock, AStallDrawsTheTraceThatOnTimeTicksDraw) {
    StallRun onTime, stalled;
    for (int ms = 2; ms <= 101; ++ms) onTime.runTo(ms * kMs);
    WholeViewPaints rotorPaints(stalled->Pc0->client());
    stalled.runTo(101 * kMs);  // one wake-up after 100 ms

    EXPECT_EQ(rotorPaints.count, 1) << "only the last of the five rotor ticks paints";
    for (StallRun* r : {&onTime, &stalled}) {
        EXPECT_EQ((*r)->TimerScroll->ticks(), 5u);
        EXPECT_EQ((*r)->Tim->ticks(), 25u);
    }
    // The oscilloscope ticks at 5, 9, 13 and 17 ms see the start-up angle,
    // then five see each rotor tick's angle: five steps of five.
    ASSERT_EQ(stalled.heights.size(), 25u);
    std::vector<int> steps{1};
    for (size_t i = 1; i < stalled.heights.size(); ++i) {
        if (stalled.heights[i] == stalled.heights[i - 1]) ++steps.back();
        else steps.push_back(1);
    }
    EXPECT_EQ(steps, (std::vector<int>{4, 5, 5, 5, 5, 1}));
    EXPECT_EQ(stalled.heights, onTime.heights);
    EXPECT_EQ(grabClient(stalled->Pc7), grabClient(onTime->Pc7)) << "the same trace on the screen";
    EXPECT_EQ(stalled->state.ScrollPos, onTime->state.ScrollPos);
}

TEST(TickClock, TheWindowWokenOnceARotorTickDrawsWhatATickByTickClockDraws) {
    StallRun everyMs, paced;
    for (int ms = 2; ms <= 101; ++ms) everyMs.runTo(ms * kMs);
    WholeViewPaints rotorPaints(paced->Pc0->client());
    std::vector<int64_t> wakes;
    for (int64_t next = paced->tickClock->nextWake(); next >= 0 && next <= 101 * kMs;
         next = paced->tickClock->nextWake()) {
        wakes.push_back(next / kMs);
        paced.runTo(next);
    }
    paced.runTo(101 * kMs);

    EXPECT_EQ(wakes, (std::vector<int64_t>{5, 20, 40, 60, 80, 100})) << "the first due tick, then the rotor's";
    EXPECT_EQ(rotorPaints.count, 5) << "every rotor tick paints";
    EXPECT_EQ(paced->Tim->ticks(), 25u);
    EXPECT_EQ(paced.heights, everyMs.heights);
    EXPECT_EQ(grabClient(paced->Pc7), grabClient(everyMs->Pc7));
    EXPECT_EQ(grabClient(paced->Pc0), grabClient(everyMs->Pc0));
    EXPECT_EQ(paced->state.ScrollPos, everyMs->state.ScrollPos);
}

// An oscilloscope tick that falls due after the rotor's, in the same
// wake-up, is painted with it: the wake-up leaves nothing for a second frame.
TEST(TickClock, AWakeUpPaintsAllItsTicksInOneFrame) {
    StallRun run;
    run.runTo(19 * kMs);  // the oscilloscope's ticks at 5 to 17 ms
    settle();
    QCoreApplication::sendPostedEvents();
    settle();
    PaintSpy scope(run->Pc7->client());
    run.runTo(21 * kMs);  // the rotor's tick at 20 ms, then the oscilloscope's at 21 ms
    EXPECT_EQ(run->Tim->ticks(), 5u);
    EXPECT_GE(scope.paints, 1) << "painted within the wake-up";
    EXPECT_TRUE(scope.area.contains(run->Sp(0)->bounds())) << "the dot where the last tick put it";
    scope.reset();
    settle();
    QCoreApplication::sendPostedEvents();
    settle();
    EXPECT_EQ(scope.paints, 0) << "no second frame";
}

TEST(TickClock, TheOscilloscopeCountsFromTheWindowsFirstShow) {
    int64_t now = 0;
    Form1 form(buildDir());
    form.tickClock->setClock([&now] { return now; });
    EXPECT_TRUE(form.Tim->enabled()) << "enabled from the layout on";
    form.Form_Load();
    now += 50 * kMs;  // loading and laying out took a while
    form.show();
    now += 4 * kMs;
    form.tickClock->wake();
    EXPECT_EQ(form.Tim->ticks(), 1u) << "nothing fell due before the window was shown";
    form.hide();
    now += 40 * kMs;
    form.show();
    form.tickClock->wake();
    EXPECT_EQ(form.Tim->ticks(), 11u) << "showing it again restarts nothing: the ten ticks owed are replayed";
}

}  // namespace
