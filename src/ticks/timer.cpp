// SPDX-License-Identifier: MIT
#include "ticks/timer.h"

#include <algorithm>
#include <chrono>

namespace {

// steady_clock never runs backwards, which the schedules' due arithmetic relies on.
int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TickClock::TickClock(QObject* parent, Clock clock)
    : QObject(parent), clock_(clock ? std::move(clock) : Clock(monotonicNanos)) {
    timer_.setTimerType(Qt::PreciseTimer);
    // Single-shot, because arm sets each wake-up itself.
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, &TickClock::wake);
}

TickClock::~TickClock() {
    // The timers may be our children and outlive this body by a moment.
    for (Timer* t : timers_) t->clock_ = nullptr;
}

void TickClock::leave(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
    // Zeroing left stops a replay running now from ticking the departed timer, and from reading
    // it, since left is checked first.
    for (Owed& o : owed_)
        if (o.timer == t) o.left = 0;
    arm();
}

void TickClock::setClock(Clock clock) {
    clock_ = std::move(clock);
    lastWake_ = INT64_MIN / 2;  // a time on the old clock
    // Due times on the old clock mean nothing on the new one.
    for (Timer* t : timers_)
        if (t->enabled()) t->restart();
    arm();
}

void TickClock::wake() {
    // A nested call from a handler returns; the ticks it would have found run at the next wake-up.
    if (waking_) return;
    waking_ = true;
    const int64_t now = clock_();
    lastWake_ = now;
    for (Timer* t : timers_) {
        // Period 10, due 100, now 125: n is 3 and due becomes 130, so the entry starts at 100;
        // with maxBurst 2 it starts at 110.
        const int n = t->schedule_.take(now);
        // A bounded replay keeps the latest of the owed ticks.
        if (n > 0) owed_.push_back({t, n, t->schedule_.due() - n * t->schedule_.period(), t->starts_});
    }
    bool ticked = false;
    // Each pass runs one tick of the entry due earliest; the strict < keeps join order on ties.
    for (;;) {
        Owed* next = nullptr;
        for (Owed& o : owed_) {
            // A handler that disables or restarts a timer, its own or another, ends that timer's replay.
            if (o.left > 0 && (!o.timer->enabled() || o.timer->starts_ != o.run)) o.left = 0;
            if (o.left > 0 && (!next || o.due < next->due)) next = &o;
        }
        if (!next) break;
        Timer* t = next->timer;
        --next->left;
        next->due += t->schedule_.period();
        // more tells the handler, through catchingUp, that this entry still owes ticks.
        t->tick(next->left > 0);
        ticked = true;
    }
    // clear keeps the capacity.
    owed_.clear();
    // Dropped before arm, which does nothing while waking_ is set.
    waking_ = false;
    arm();
    if (ticked && afterTicks_) afterTicks_();
}

void TickClock::setWakeInterval(int ms) {
    wakeInterval_ = int64_t(std::max(0, ms)) * 1000000;
    arm();
}

void TickClock::arm() {
    if (waking_) return;
    // With interval 0 every period counts as slow, so fast timers never wait.
    int64_t due = INT64_MAX, fast = INT64_MAX;
    for (const Timer* t : timers_) {
        if (!t->enabled()) continue;
        int64_t& d = t->schedule_.period() >= wakeInterval_ ? due : fast;
        d = std::min(d, t->schedule_.due());
    }
    // Interval 16 ms, last wake at 100 ms, a fast timer due at 104 ms and no slow one: the wake-up
    // is at 116 ms.
    if (fast != INT64_MAX) due = std::min(due, std::max(fast, lastWake_ + wakeInterval_));
    if (due == INT64_MAX) {
        timer_.stop();
        return;
    }
    nextWake_ = due;
    // Whole milliseconds, rounded up: an early wake-up would only re-arm.
    const int64_t left = std::max<int64_t>(0, due - clock_());
    // 1 ns left waits 1 ms.
    timer_.start(int(std::min<int64_t>((left + 999999) / 1000000, INT32_MAX)));
}

// ---- Timer ---------------------------------------------------------------

namespace {

// Catch up at most 100 ms of ticks, and never fewer than a few.
int maxBurst(int intervalMs) { return std::max(5, 100 / std::max(1, intervalMs)); }

}  // namespace

// maxBurst: an interval of 20 ms replays at most 5 ticks, and 1 ms at most 100.
Timer::Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer, Clock clock)
    : QObject(parent), own_(std::make_unique<TickClock>(nullptr, std::move(clock))), clock_(own_.get()),
      interval_(intervalMs), onTimer_(std::move(onTimer)),
      schedule_(int64_t(std::max(1, intervalMs)) * 1000000, maxBurst(intervalMs)) {
    clock_->join(this);
    if (enabled) setEnabled(true);
}

// As the clock's child, it is deleted after ~TickClock has cleared clock_, so its destructor skips
// leave.
Timer::Timer(TickClock& clock, int intervalMs, bool enabled, std::function<void()> onTimer)
    : QObject(&clock), clock_(&clock), interval_(intervalMs), onTimer_(std::move(onTimer)),
      schedule_(int64_t(std::max(1, intervalMs)) * 1000000, maxBurst(intervalMs)) {
    clock_->join(this);
    if (enabled) setEnabled(true);
}

Timer::~Timer() {
    if (clock_) clock_->leave(this);
}

void Timer::setEnabled(bool e) {
    if (e == schedule_.running()) return;
    if (!e) schedule_.stop();
    if (!clock_) return;
    if (e) {
        // A new starts_ ends any replay recorded under the old value.
        ++starts_;
        schedule_.start(clock_->now());
    }
    clock_->arm();
}

void Timer::restart() {
    if (!enabled() || !clock_) return;
    ++starts_;
    schedule_.start(clock_->now());
    clock_->arm();
}

void Timer::wake() {
    if (clock_) clock_->wake();
}

void Timer::setClock(Clock clock) {
    if (clock_) clock_->setClock(std::move(clock));
}

void Timer::tick(bool more) {
    catchingUp_ = more;
    ++ticks_;
    onTimer_();
    catchingUp_ = false;
}
