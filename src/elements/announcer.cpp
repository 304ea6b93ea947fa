// SPDX-License-Identifier: MIT
#include "elements/announcer.h"

#include "elements/graphic.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <memory>

Announcer::Announcer(QObject* context) : context_(context) {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    clock_ = [started] { return started->elapsed(); };
}

void Announcer::changed(Graphic* g) {
    // A graphic already waiting is not queued again, so however many ticks change it before a
    // flush, it announces once.
    if (std::find(pending_.begin(), pending_.end(), g) == pending_.end()) pending_.push_back(g);
    flush();
}

void Announcer::forget(Graphic* g) { pending_.erase(std::remove(pending_.begin(), pending_.end(), g), pending_.end()); }

void Announcer::flush() {
    if (pending_.empty()) return;
    const qint64 now = clock_();
    // A flush inside the interval waits for the rest of it: with a 1000 ms interval, the last
    // announcement at 400 and now at 900, it is put off by 500 ms. last_ of -1 lets the first one
    // through at once.
    if (last_ >= 0 && now - last_ < intervalMs_) {
        schedule(intervalMs_ - (now - last_));
        return;
    }
    last_ = now;
    const std::vector<Graphic*> due = std::move(pending_);
    pending_.clear();
    for (Graphic* g : due) g->announce();
}

void Announcer::schedule(qint64 in) {
    // At most one timer waits at a time, and none is started once the context object has gone.
    if (scheduled_ || !context_) return;
    scheduled_ = true;
    QTimer::singleShot(int(in), context_, [this] {
        scheduled_ = false;
        flush();
    });
}
