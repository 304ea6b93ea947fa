// SPDX-License-Identifier: MIT
#include "elements/label.h"

#include "elements/focus_ring.h"
#include "elements/mapping.h"
#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

Label::Label(GraphicOwner* owner, float left, float top, float width, float height, QString caption,
             const LabelStyle& style)
    : BoxGraphic(owner, left, top, width, height), caption_(std::move(caption)), style_(style),
      font_(elementFont(style.family, style.points)) {}

// A changed caption repaints and queues an announcement only while the label is visible; the box
// is unchanged, so only its current area is marked.
void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    if (visible_) {
        owner_->repaintArea(bounds());
        owner_->announceChange(this);
    }
}

// Stays silent for an empty caption or when no assistive technology is active; otherwise it
// reports a name change on the label's interface.
void Label::announce() {
    if (caption_.isEmpty() || !QAccessible::isActive()) return;
    QAccessibleEvent e(accessible(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void Label::paint(QPainter& p) const {
    QRect r = bounds();
    const QColor fore = owner_->paintColour(style_.fore, ColourUse::Text);
    if (!style_.transparent) p.fillRect(r, owner_->paintColour(style_.back, ColourUse::Back));
    else if (owner_->isCanvas() && owner_->scheme().backsTextOnPictures()) p.fillRect(r, textBacking(fore));
    if (style_.border == Border::Thin) {
        // Four filled bands: a pen would fall between device pixels.
        const int b = map().borderPixels();
        fillFrame(p, r, b, toQColor(kWindowText));
        r.adjust(b, b, -b, -b);
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The scaled font is rebuilt only when the mapping's scale differs from the one it was last
    // built for; fontScale_ starting at 0 forces the first build.
    if (fontScale_ != map().scale) {
        fontScale_ = map().scale;
        font_ = map().scaledFont(elementFont(style_.family, style_.points));
    }
    p.setFont(font_);
    p.setPen(fore);
    // Shrinks the pixel size one step at a time until the caption fits or size 1 is reached. It
    // then shifts the text down by the difference in ascent, so its baseline stays where the full
    // font would put it.
    if (style_.fit && QFontMetricsF(font_).horizontalAdvance(caption_) > r.width()) {
        const QFontMetricsF full(font_);
        QFont small = font_;
        while (small.pixelSize() > 1 && QFontMetricsF(small).horizontalAdvance(caption_) > r.width())
            small.setPixelSize(small.pixelSize() - 1);
        p.setFont(small);
        p.drawText(r.translated(0, qRound(full.ascent() - QFontMetricsF(small).ascent())),
                   int(style_.align | Qt::AlignTop | Qt::TextSingleLine), caption_);
        return;
    }
    p.drawText(r, int(style_.align | Qt::AlignTop | Qt::TextWordWrap), caption_);
}
