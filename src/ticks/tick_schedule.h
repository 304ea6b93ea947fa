// SPDX-License-Identifier: MIT
// When the ticks of a periodic timer fall due, counted against a monotonic
// clock that the caller reads: a late wake-up still owes the ticks that fell
// due meanwhile, so the animation keeps wall-clock time when the event loop
// was held up (a busy display server, a loaded machine).
#pragma once

#include <cstdint>

class TickSchedule {
public:
    using Nanos = int64_t;

    // maxBurst: the most ticks one wake-up replays; a longer stall (a suspended
    // laptop, a debugger) drops the rest rather than running them in a burst.
    TickSchedule(Nanos period, int maxBurst);

    // Enabling: the first tick is due one period after now.
    void start(Nanos now);
    // A stopped schedule owes nothing, however long it stays stopped.
    void stop() { running_ = false; }
    bool running() const { return running_; }

    // The ticks due by now (0 when stopped or early), at most maxBurst. The
    // next due time moves past now either way, keeping the original phase.
    int take(Nanos now);
    // Valid while running.
    Nanos due() const { return due_; }
    Nanos period() const { return period_; }
    int maxBurst() const { return maxBurst_; }

private:
    Nanos period_;
    int maxBurst_;
    Nanos due_ = 0;
    bool running_ = false;
};
