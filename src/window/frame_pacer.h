// SPDX-License-Identifier: MIT
// How the scene's pictures reach the screen, in one place:
//
// 1. A change to an element only marks its area dirty (Qt's update()); Qt
//    then asks the window for a frame with an UpdateRequest event.
// 2. The window lets one frame through at most every kFrameMs: a request that
//    comes sooner is held back and answered when the time is up. The 4 ms
//    oscilloscope tick would otherwise ask for 250 frames a second, which no
//    screen shows.
// 3. The rotor view's Refresh (the element layer's Panel::Refresh) paints at
//    once, past rule 2: its picture moves on every rotor tick. The clock's
//    one paint after a wake-up (rule 5) goes past rule 2 the same way.
// 4. When the tick clock replays ticks that fell due during a stall, every
//    tick of the burst only marks (rule 1); the paint after it shows the last.
// 5. The clock wakes once a rotor tick: every tick of a wake-up, the
//    oscilloscope's before and after the rotor's, only marks, and the clock
//    has the window painted once after the last (layout.cpp): one frame per
//    wake-up.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class FramePacer {
public:
    static constexpr qint64 kFrameMs = 16;
    // resend: asks for the held-back frame again when its time has come.
    explicit FramePacer(std::function<void()> resend);
    // True when a frame may be painted now; otherwise the request is held back.
    bool allowFrame();

private:
    QElapsedTimer clock_;
    qint64 lastFrame_ = -1000;
    QTimer delay_;
};
