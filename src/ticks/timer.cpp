// SPDX-License-Identifier: MIT
#include "ticks/timer.h"

#include <algorithm>

namespace {

// Catch up at most 100 ms of ticks, and never fewer than a few.
int maxBurst(int intervalMs) { return std::max(5, 100 / std::max(1, intervalMs)); }

}  // namespace

Timer::Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer, Clock clock)
    : QObject(parent), own_(std::make_unique<TickClock>(nullptr, std::move(clock))), clock_(own_.get()),
      interval_(intervalMs), onTimer_(std::move(onTimer)),
      schedule_(int64_t(std::max(1, intervalMs)) * 1000000, maxBurst(intervalMs)) {
    clock_->join(this);
    if (enabled) setEnabled(true);
}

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
