// SPDX-License-Identifier: MIT
// One monotonic clock and one wake-up for several periodic timers. A late
// wake-up replays what every timer owes in the order the ticks fell due, so a
// stall draws what on-time ticks would have drawn: the oscilloscope's points
// between two rotor ticks see the angle of the rotor tick before them.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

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
};
