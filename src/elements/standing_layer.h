// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

// What stands still on a canvas (the end turns on the rotor view), drawn once
// into a transparent picture and composed with the canvas's picture row by
// row as it goes to the screen: a rotor tick then writes each pixel once
// where the layer is empty or opaque, and blends only the rows with smoothed
// pixels, where drawing the elements again over every new picture cost
// several copies of the view.
class StandingLayer {
public:
    // Drawn again at the next use.
    void invalidate() { valid_ = false; }
    bool validFor(QSize size, qreal dpr) const {
        return valid_ && image_.size() == size && image_.devicePixelRatio() == dpr;
    }
    // paint draws the elements in the canvas's widget coordinates.
    void draw(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint);
    // True when nothing of it shows: the canvas paints as if there were no layer.
    bool empty() const { return empty_; }
    qint64 drawsMade() const { return draws_; }
    const QImage& image() const { return image_; }

    // One pass of composing into a target image: blends go through one
    // painter of Qt's own, made at the first blend.
    class Composer {
    public:
        Composer(const StandingLayer& layer, QImage& target, QPoint offset);
        // Writes rect r of the target (target pixels) from the picture at
        // from, with the layer over it; the layer's pixel (0, 0) lies at the
        // target's offset.
        void compose(const QRect& r, const QImage& picture, QPoint from);

    private:
        void blend(const QRect& band);
        const StandingLayer& layer_;
        QImage& target_;
        QPoint offset_;
        std::optional<QImage> window_;  // the target's pixels, shared, for a painter without a clip
        std::optional<QPainter> painter_;
    };

private:
    struct Row {
        int first = 0, last = -1;  // the pixels that are not empty
        bool smoothed = false;     // holds pixels neither empty nor opaque
        int runBegin = 0, runEnd = 0;
    };
    struct Run {
        int begin, end;  // opaque pixels [begin, end)
    };
    void index();

    QImage image_;
    std::vector<Row> rows_;
    std::vector<Run> runs_;
    bool valid_ = false;
    bool empty_ = true;
    qint64 draws_ = 0;
};
