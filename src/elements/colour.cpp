// SPDX-License-Identifier: MIT
#include "elements/colour.h"

#include <QApplication>
#include <QPalette>

// With the top bit set, the low byte picks an application palette role; otherwise the low three
// bytes are red, green and blue.
QColor toQColor(Colour c) {
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFFu) {
        case 5: return pal.color(QPalette::Base);
        case 8: return pal.color(QPalette::Text);
        // Any byte other than 5 or 8, such as 0x0F in kButtonFace, falls to Button.
        default: return pal.color(QPalette::Button);
        }
    }
    // Red sits in the low byte, so 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
