// SPDX-License-Identifier: MIT
// A periodic timer and the clock it runs on, one family: the clock replays
// the timers' ticks and the timers tell the clock when they change.
#pragma once

#include "ticks/tick_schedule.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One monotonic clock and one wake-up for several periodic timers. A late
// wake-up replays what every timer owes in the order the ticks fell due, so a
// stall draws what on-time ticks would have drawn: the oscilloscope's points
// between two rotor ticks see the angle of the rotor tick before them.
class Timer;

class TickClock final : public QObject {
public:
    // Monotonic nanoseconds; tests pass a clock of their own.
    using Clock = std::function<int64_t()>;
    explicit TickClock(QObject* parent = nullptr, Clock clock = {});
    ~TickClock() override;

    int64_t now() const { return clock_(); }
    // Reads the time from another clock; the running timers start over from its now.
    void setClock(Clock clock);
    // Runs every tick that is due, earliest first; ticks due at the same
    // moment run in the order the timers joined the clock. The Qt timer calls
    // it; called from inside a tick it does nothing.
    void wake();
    // Wakes at most once per interval (0: at every due tick). A timer of at
    // least that period sets the moment, so its ticks run on time and the
    // faster ones wait for it; with none running, every interval after the
    // last wake-up. Each wake-up is a process woken from sleep: at 4 ms they
    // cost more than most ticks.
    void setWakeInterval(int ms);
    // When the Qt timer will call wake(), on this clock; -1 when nothing is due.
    int64_t nextWake() const { return timer_.isActive() ? nextWake_ : -1; }
    // True while a wake-up runs its ticks.
    bool waking() const { return waking_; }
    // Runs once after the ticks of each wake-up that ran any: where the
    // window paints what they all marked, one frame per wake-up.
    void setAfterTicks(std::function<void()> f) { afterTicks_ = std::move(f); }

private:
    friend class Timer;
    void join(Timer* t) { timers_.push_back(t); }
    void leave(Timer* t);
    // Sets the Qt timer for the earliest due tick; held while a wake-up runs.
    void arm();

    // What one timer still owes in the wake-up that runs.
    struct Owed {
        Timer* timer;
        int left;
        int64_t due;
        uint64_t run;
    };
    Clock clock_;
    std::vector<Timer*> timers_;
    std::vector<Owed> owed_;  // kept between wake-ups, so a tick allocates nothing
    QTimer timer_;
    bool waking_ = false;
    std::function<void()> afterTicks_;
    int64_t wakeInterval_ = 0;
    int64_t lastWake_ = INT64_MIN / 2;
    int64_t nextWake_ = 0;
};

// Periodic timer that keeps wall-clock time: when it wakes late, the ticks
// that fell due meanwhile run one after another, each as an ordinary tick,
// interleaved with those of the other timers on the same clock.
class Timer final : public QObject {
public:
    using Clock = TickClock::Clock;
    // A timer on a clock of its own.
    Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer, Clock clock = {});
    // A timer on a shared clock, which owns it.
    Timer(TickClock& clock, int intervalMs, bool enabled, std::function<void()> onTimer);
    ~Timer() override;

    bool enabled() const { return schedule_.running(); }
    // Enabling puts the next tick one interval later; disabling drops what is owed.
    void setEnabled(bool e);
    // A running timer starts over: the next tick one interval from now, nothing owed from before.
    void restart();
    int interval() const { return interval_; }
    // Ticks delivered so far, for the rate diagnostics.
    uint64_t ticks() const { return ticks_; }
    // True while a replayed tick runs that another of this timer in the same
    // wake-up follows: its picture need not reach the screen, the last one's will.
    bool catchingUp() const { return catchingUp_; }
    // Runs the ticks the clock says are due, of every timer on it.
    void wake();
    // Runs one tick now, whatever the clock says, as the clock would run it:
    // how a test drives the program's own ticks without waiting for them.
    void fire() { tick(false); }
    // Reads the time from another clock, for every timer on it; running timers start over from its now.
    void setClock(Clock clock);

private:
    friend class TickClock;
    void tick(bool more);
    std::unique_ptr<TickClock> own_;
    TickClock* clock_;
    int interval_;
    std::function<void()> onTimer_;
    TickSchedule schedule_;
    uint64_t ticks_ = 0;
    uint64_t starts_ = 0;
    bool catchingUp_ = false;
};
