// SPDX-License-Identifier: MIT
#include "phasors/phasor_place_math.h"

#include <algorithm>

QPoint placeBeside(const QRect& main, QSize view, const QRect& area, int gap) {
    const int top = std::clamp(main.top(), area.top(), std::max(area.top(), area.bottom() + 1 - view.height()));
    QPoint at;
    if (main.right() + 1 + gap + view.width() <= area.right() + 1) at = QPoint(main.right() + 1 + gap, top);
    else if (main.left() - gap - view.width() >= area.left()) at = QPoint(main.left() - gap - view.width(), top);
    else at = QPoint(area.right() + 1 - view.width(), area.bottom() + 1 - view.height());
    // A view larger than the area keeps its top left corner on it.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - view.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - view.height())));
    return at;
}

double fittingViewScale(double wanted, QSize base, QMargins frame, QSize room) {
    const double across = double(room.width() - frame.left() - frame.right()) / base.width();
    const double down = double(room.height() - frame.top() - frame.bottom()) / base.height();
    // Never below one layout pixel a device pixel: the text would not be read.
    return std::max(1.0, std::min({wanted, across, down}));
}
