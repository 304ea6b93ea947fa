// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class Graphic;

// Tells assistive technology what changed in the scene at a pace a listener
// can follow: the readouts change at every tick, a screen reader hears them
// at most once per interval.
class Announcer {
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back
    explicit Announcer(QObject* context);
    void setClock(Clock c) {
        clock_ = std::move(c);
        last_ = -1;
    }
    int interval() const { return intervalMs_; }

    void changed(Graphic* g);
    void forget(Graphic* g);
    // Tells what is due; the element's own timer calls it, tests with a clock of their own too.
    void flush();

private:
    void schedule(qint64 in);
    QPointer<QObject> context_;
    Clock clock_;
    int intervalMs_ = 1000;
    qint64 last_ = -1;
    bool scheduled_ = false;
    std::vector<Graphic*> pending_;
};
