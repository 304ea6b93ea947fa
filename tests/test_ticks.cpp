// SPDX-License-Identifier: MIT
// Ticks keep wall-clock time: a late wake-up runs the ticks it owes, within a
// bound, and a stopped timer owes none. Every clock here is driven by hand.
#include "support.h"
#include "ticks/tick_schedule.h"

namespace {

// Clock values are in nanoseconds: one millisecond is a million of them.
constexpr int64_t kMs = 1000000;

TEST(TickSchedule, WakeUpsRunTheTicksThatFellDue) {
    constexpr int64_t P = 20 * kMs;
    struct Case {
        const char* what;
        int64_t start, stop;  // stop < 0: runs throughout
        int64_t wake;
        int ticks;
        int64_t nextDue;  // while running
    };
    // Ticks fall due at start + k·P and take counts whole periods passed. At 3.9 periods that is
    // 3, and the next one is due at 4P. A 100-period stall is capped at 5, yet the next due time
    // stays on the same grid, at 101P after the start.
    const Case cases[] = {
        {"on time", 0, -1, P, 1, 2 * P},
        {"early", 0, -1, P - 1, 0, P},
        {"late by a part of a period", 0, -1, P + P / 2, 1, 2 * P},
        {"late wake-up of 3 periods", 0, -1, 3 * P, 3, 4 * P},
        {"3.9 periods", 0, -1, 3 * P + 9 * P / 10, 3, 4 * P},
        {"stall of 100 periods: the bound, the rest dropped", 0, -1, 100 * P, 5, 101 * P},
        {"after the stall the phase holds", 7 * kMs, -1, 7 * kMs + 100 * P + 3 * kMs, 5, 7 * kMs + 101 * P},
        {"disabled before it fell due", 0, P / 2, 3 * P, 0, 0},
        {"Hold during a stall", 0, 2 * P + P / 2, 50 * P, 0, 0},
    };
    for (const Case& c : cases) {
        TickSchedule s(P, 5);
        s.start(c.start);
        // Any non-negative stop only stops the schedule straight after start, before the wake-up's
        // take. Both stopped cases therefore owe nothing.
        if (c.stop >= 0) s.stop();
        EXPECT_EQ(s.take(c.wake), c.ticks) << c.what;
        // A stopped schedule has no next due time, so nextDue is checked only while running; the
        // stopped cases hold 0 there.
        if (s.running()) {
            EXPECT_EQ(s.due(), c.nextDue) << c.what;
            // The first take moved the due time past the wake, so taking again at the same instant
            // must give none.
            EXPECT_EQ(s.take(c.wake), 0) << c.what << ": a second wake-up at once owes nothing";
        }
    }
}

// Bound 25 here. Started again at 40P+1, the first tick falls due at 41P+1, not at 41P. A wake 60P
// later owes 61 ticks, capped at 25.
TEST(TickSchedule, ReEnablingStartsOneIntervalLaterAndOwesNothingFromBefore) {
    constexpr int64_t P = 4 * kMs;
    TickSchedule s(P, 25);
    s.start(0);
    EXPECT_EQ(s.take(2 * P), 2);
    s.stop();
    EXPECT_EQ(s.take(40 * P), 0) << "a stopped schedule owes nothing";
    s.start(40 * P + 1);
    EXPECT_EQ(s.take(41 * P), 0) << "the first tick is a whole interval after enabling";
    EXPECT_EQ(s.take(41 * P + 1), 1);
    EXPECT_EQ(s.take(41 * P + 1 + 60 * P), 25) << "the bound of this schedule";
}

// A timer on a hand-driven clock that records what each tick saw.
struct FakeTimer {
    // The handler appends whether the timer was still catching up on that tick, then runs any
    // extra step with the timer itself.
    explicit FakeTimer(int intervalMs, std::function<void(Timer&)> extra = {})
        : timer(nullptr, intervalMs, false, [this, extra] {
              replaying.push_back(timer.catchingUp());
              if (extra) extra(timer);
          }) {
        // The fake clock is set before enabling, so enabling reads now and the first tick falls
        // due one interval after it.
        timer.setClock([this] { return now; });
        timer.setEnabled(true);
    }
    // Declared before timer, so now and replaying are initialised before the timer that the
    // handler and the clock touch.
    int64_t now = 1000 * kMs;
    std::vector<bool> replaying;
    Timer timer;
};

// Twenty milliseconds times 3 is three ticks owed. Only the last reports catchingUp false, and
// after the wake-up the timer is no longer catching up. The bound is 100 ms of ticks: 5 at 20 ms,
// 25 at 4 ms.
TEST(Timer, ALateWakeUpReplaysTheTicksAndOnlyTheLastIsFinal) {
    FakeTimer t(20);
    t.now += 3 * 20 * kMs;
    t.timer.wake();
    EXPECT_EQ(t.replaying, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(t.timer.ticks(), 3u);
    EXPECT_FALSE(t.timer.catchingUp());

    t.replaying.clear();
    t.now += 1000 * kMs;
    t.timer.wake();
    EXPECT_EQ(t.replaying.size(), 5u) << "a stall of 50 periods replays at most the bound";

    FakeTimer scope(4);
    scope.now += 100 * 4 * kMs;
    scope.timer.wake();
    EXPECT_EQ(scope.replaying.size(), 25u) << "the 4 ms timer catches up 100 ms";
}

TEST(Timer, AHandlerThatDisablesItsTimerEndsTheReplay) {
    int calls = 0;
    FakeTimer t(20, [&calls](Timer& timer) {
        // Disabling on the second call stops the replay of the four owed ticks there.
        if (++calls == 2) timer.setEnabled(false);
    });
    t.now += 4 * 20 * kMs;
    t.timer.wake();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(t.timer.enabled());
    t.now += 10 * 20 * kMs;
    t.timer.wake();
    EXPECT_EQ(calls, 2) << "a disabled timer owes nothing";
}

TEST(Timer, DisabledDuringAStallRunsNoneAfterIt) {
    FakeTimer t(4);
    t.now += 30 * 4 * kMs;      // the loop was held up ...
    t.timer.setEnabled(false);  // ... and the Hold click is handled first
    t.timer.wake();
    EXPECT_TRUE(t.replaying.empty());
    t.timer.setEnabled(true);
    // Enabled at now, the tick falls due at now + 4 ms, so 1 ns short of it gives none and the
    // following nanosecond gives one.
    t.now += 4 * kMs - 1;
    t.timer.wake();
    EXPECT_TRUE(t.replaying.empty()) << "the next tick comes one interval after enabling";
    t.now += 1;
    t.timer.wake();
    EXPECT_EQ(t.replaying.size(), 1u);
}

class RotorCatchUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Both images are written before the Window is built from this directory.
        writeFile(dir.filePath("campo 8_2.bmp"), columnImage());
        writeFile(dir.filePath("campo 10_2.bmp"), columnImage());
        w = std::make_unique<Window>(dir.path());
        (*w)->TimerScroll_Timer();  // the start-up tick
        (*w)->show();
        // The fake clock is fixed only after the start-up tick and the settling, so TimerScroll's
        // later ticks are timed by now.
        settle();
        (*w)->TimerScroll->setClock([this] { return now; });
    }
    Form1* form() { return w->form.get(); }
    QTemporaryDir dir;
    std::unique_ptr<Window> w;
    int64_t now = 0;
};

TEST_F(RotorCatchUp, ThreeLateTicksMoveThreeStepsAndPaintOnce) {
    form()->state.Speed = 10;
    form()->TimerScroll->setEnabled(true);
    WholeViewPaints spy(form()->Pc0->client());
    now += 3 * 20 * kMs;
    form()->TimerScroll->wake();
    // Each tick adds Speed: three ticks of 10 take ScrollPos from 0 to 30.
    EXPECT_EQ(form()->state.ScrollPos, 30);
    EXPECT_EQ(spy.count, 1) << "the replayed ticks leave the painting to the last";
    // The last tick drew position 20, before its own advance.
    const QImage view = grabClient(form()->Pc0);
    // The view repeats every 987 columns: column 967 shows (20 + 967) % 987 = 0, the image's first
    // column again.
    for (int c : {0, 500, 966, 967, 986}) EXPECT_EQ(rgb(view, c, 100), columnColour((20 + c) % 987)) << c;
}

TEST_F(RotorCatchUp, AtSpeedZeroTheFirstReplayedTickStopsTheTimer) {
    // 990 lies past the 987-column repeat. After the one tick ScrollPos is 3, the picture it drew
    // is at 990 % 987 = 3, and the timer is disabled with three ticks still owed.
    form()->state.ScrollPos = 990;
    form()->TimerScroll->setEnabled(true);
    const uint64_t before = form()->TimerScroll->ticks();
    PaintSpy spy(form()->Pc0->client());
    now += 4 * 20 * kMs;
    form()->TimerScroll->wake();
    EXPECT_EQ(form()->TimerScroll->ticks(), before + 1) << "enabling at speed 0 still gives exactly one tick";
    EXPECT_FALSE(form()->TimerScroll->enabled());
    EXPECT_EQ(form()->state.ScrollPos, 3);
    settle();
    EXPECT_GE(spy.paints, 1) << "the one tick's picture reaches the screen";
    EXPECT_EQ(rgb(grabClient(form()->Pc0), 0, 100), columnColour(990 % 987));
}

TEST_F(RotorCatchUp, HoldClickedDuringAStallStopsBothTimersWithNothingOwed) {
    form()->Tim->setClock([this] { return now; });
    form()->Tim->setEnabled(true);
    form()->state.Speed = 10;
    form()->TimerScroll->setEnabled(true);
    const double scrollPos = form()->state.ScrollPos;
    const int16_t scopeX = form()->state.ScopeX;
    // Thirty periods of TimerScroll elapse, and the Hold click is taken before either timer wakes.
    now += 30 * 20 * kMs;  // the loop was held up; the Hold click is handled first
    form()->ChH->click();
    form()->TimerScroll->wake();
    form()->Tim->wake();
    EXPECT_EQ(form()->state.ScrollPos, scrollPos);
    EXPECT_EQ(form()->state.ScopeX, scopeX);
    form()->ChH->click();  // released: one interval later each timer ticks once
    now += 20 * kMs;
    form()->TimerScroll->wake();
    form()->Tim->wake();
    EXPECT_EQ(form()->state.ScrollPos, scrollPos + 10);
    // ScopeX grows by one per tick of Tim, the 4 ms timer.
    EXPECT_EQ(form()->state.ScopeX, scopeX + 5) << "the 4 ms timer owes five ticks after 20 ms";
}

}  // namespace
