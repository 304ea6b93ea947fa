// SPDX-License-Identifier: MIT
#pragma once

#include "ticks/tick_clock.h"
#include "ticks/tick_schedule.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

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
