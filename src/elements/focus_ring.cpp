// SPDX-License-Identifier: MIT
#include "elements/focus_ring.h"

#include <QWidget>

// Bottom and right bands start at r.bottom() + 1 - thickness because QRect's right and bottom are
// inclusive: with top 0, height 10 and thickness 2, the bottom band covers rows 8 and 9.
void fillFrame(QPainter& p, const QRect& r, int thickness, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), thickness), c);
    p.fillRect(QRect(r.left(), r.bottom() + 1 - thickness, r.width(), thickness), c);
    p.fillRect(QRect(r.left(), r.top(), thickness, r.height()), c);
    p.fillRect(QRect(r.right() + 1 - thickness, r.top(), thickness, r.height()), c);
}

void paintFocusRing(QPainter& p, const QRect& r) {
    fillFrame(p, r, 2, QColor::fromRgb(kFocusRing));
    fillFrame(p, r.adjusted(2, 2, -2, -2), 1, Qt::white);
}

// Checks w and then each ancestor in turn; a null widget gives false.
bool inPicture(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->property(kPictureProperty).toBool()) return true;
    return false;
}

bool showsFocus(const QWidget* w) { return w->hasFocus() && !inPicture(w); }
