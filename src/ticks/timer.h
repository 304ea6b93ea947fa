// SPDX-License-Identifier: MIT
#pragma once

#include "ticks/tick_schedule.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

// Periodic timer that keeps wall-clock time: when it wakes late, the ticks
// that fell due meanwhile run one after another, each as an ordinary tick.
class Timer final : public QObject {
public:
    // Monotonic nanoseconds; tests pass a clock of their own.
    using Clock = std::function<int64_t()>;
    Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer, Clock clock = {});
    bool enabled() const { return schedule_.running(); }
    // Enabling puts the next tick one interval later; disabling drops what is owed.
    void setEnabled(bool e);
    int interval() const { return interval_; }
    // Ticks delivered so far, for the rate diagnostics.
    uint64_t ticks() const { return ticks_; }
    // True while a replayed tick runs that another of the same wake-up
    // follows: its picture need not reach the screen, the last one's will.
    bool catchingUp() const { return catchingUp_; }
    // Runs the ticks the clock says are due; the Qt timer calls it.
    void wake();
    // Reads the time from another clock; a running timer starts over from its now.
    void setClock(Clock clock);

private:
    void arm();
    int interval_;
    std::function<void()> onTimer_;
    Clock clock_;
    TickSchedule schedule_;
    QTimer timer_;
    uint64_t ticks_ = 0;
    uint64_t starts_ = 0;
    bool catchingUp_ = false;
};
