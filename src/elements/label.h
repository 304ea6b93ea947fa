// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour.h"
#include "elements/graphic.h"
#include <QFont>
#include <QString>

struct LabelStyle {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    Colour fore = kWindowText;
    Colour back = kButtonFace;
    bool transparent = false;
    Border border = Border::None;
    Qt::Alignment align = Qt::AlignLeft;
    // One line that never wraps: a caption wider than the box is drawn in a
    // smaller font, on the line the full font would have.
    bool fit = false;
};

class Label final : public BoxGraphic {
public:
    Label(GraphicOwner* owner, float left, float top, float width, float height, QString caption,
          const LabelStyle& style);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    const LabelStyle& style() const { return style_; }
    void paint(QPainter& p) const override;
    // Named by its caption while it has one.
    QAccessibleInterface* accessible() override;
    void announce() override;

private:
    QString caption_;
    LabelStyle style_;
    mutable QFont font_;
    mutable double fontScale_ = 0;
};
