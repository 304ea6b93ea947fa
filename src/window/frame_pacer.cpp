// SPDX-License-Identifier: MIT
#include "window/frame_pacer.h"

// A single-shot precise timer calls resend once, when the held-back frame falls due.
FramePacer::FramePacer(std::function<void()> resend) {
    clock_.start();
    delay_.setSingleShot(true);
    delay_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&delay_, &QTimer::timeout, std::move(resend));
}

bool FramePacer::allowFrame() {
    // With the last frame at 100 ms, a request at 110 gives since = 10. The timer is armed for 6
    // ms and the call returns false; a request at 116 passes. The initial -1000 lets the first
    // frame through.
    const qint64 since = clock_.elapsed() - lastFrame_;
    if (since < kFrameMs) {
        if (!delay_.isActive()) delay_.start(int(kFrameMs - since));
        return false;
    }
    lastFrame_ = clock_.elapsed();
    return true;
}
