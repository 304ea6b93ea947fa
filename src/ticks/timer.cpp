// SPDX-License-Identifier: MIT
#include "ticks/timer.h"

#include <algorithm>
#include <chrono>

namespace {

int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Catch up at most 100 ms of ticks, and never fewer than a few.
int maxBurst(int intervalMs) { return std::max(5, 100 / std::max(1, intervalMs)); }

}  // namespace

Timer::Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTimer, Clock clock)
    : QObject(parent), interval_(intervalMs), onTimer_(std::move(onTimer)),
      clock_(clock ? std::move(clock) : Clock(monotonicNanos)),
      schedule_(int64_t(std::max(1, intervalMs)) * 1000000, maxBurst(intervalMs)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, &Timer::wake);
    if (enabled) setEnabled(true);
}

void Timer::setEnabled(bool e) {
    if (e == schedule_.running()) return;
    if (e) {
        ++starts_;
        schedule_.start(clock_());
        arm();
    } else {
        schedule_.stop();
        timer_.stop();
    }
}

void Timer::setClock(Clock clock) {
    clock_ = std::move(clock);
    if (!schedule_.running()) return;
    ++starts_;
    schedule_.start(clock_());
    arm();
}

void Timer::wake() {
    const int owed = schedule_.take(clock_());
    const uint64_t run = starts_;
    // A handler that disables (or restarts) its own timer ends the replay.
    for (int i = 0; i < owed && schedule_.running() && starts_ == run; ++i) {
        catchingUp_ = i + 1 < owed;
        ++ticks_;
        onTimer_();
    }
    catchingUp_ = false;
    if (starts_ == run) arm();
}

void Timer::arm() {
    if (!schedule_.running()) return;
    // Whole milliseconds, rounded up: an early wake-up would only re-arm.
    const int64_t left = std::max<int64_t>(0, schedule_.due() - clock_());
    timer_.start(int((left + 999999) / 1000000));
}
