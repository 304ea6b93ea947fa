// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour.h"
#include "elements/graphic.h"
#include <QImage>
#include <QLineF>
#include <cstdint>

// A stroke between two end points in the container's unit. Its setters repaint the old and new
// bounds, and it may stand on a canvas's standing layer.
class Line final : public Graphic {
public:
    Line(GraphicOwner* owner, float x1, float y1, float x2, float y2, int16_t width, Colour colour);
    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    int16_t borderWidth() const { return width_; }
    Colour borderColor() const { return colour_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    void setBorderWidth(int16_t w);
    void setBorderColor(Colour c);
    void paint(QPainter& p) const override;
    QRect bounds() const override;
    bool drawsOnLayer() const override { return true; }

private:
    // Shared by the four coordinate setters: it skips an equal value, otherwise it changes the
    // field and repaints both the old and the new bounds.
    void set(float& field, float v);
    void paintCached(QPainter& p, const QLineF& l, double w, const QColor& colour) const;
    float x1_, y1_, x2_, y2_;
    int16_t width_;
    Colour colour_;
    // The last smoothed stroke of a slanted thick line, and what it was made for.
    struct CacheKey {
        QLineF line;
        double width = 0;
        QRgb colour = 0;
        qreal scale = 0, dx = 0, dy = 0;
        bool operator==(const CacheKey&) const = default;
    };
    // Compared whole against a fresh key on each cached paint; any difference in line, width,
    // colour, scale or sub-pixel offset redraws the image.
    mutable CacheKey cacheKey_;
    mutable QImage cache_;
};
