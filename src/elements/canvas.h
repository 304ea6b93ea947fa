// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour_scheme.h"
#include "elements/mapping.h"
#include "elements/standing_layer.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRegion>

#include <optional>
#include <vector>

class QPainter;

// The persistent picture of a canvas, in device pixels.
//
// Block copies from a picture (the field image) are recorded, not made: the
// canvas paints them straight from their source, so a rotor tick copies its
// pixels once, into the window's backing image. The canvas's own image takes
// them only when something else needs it (a reader, a painter without a
// plain backing image, too many copies). Segments are recorded too, so that
// a change of scale draws them again rather than stretching the old pixels.
// Every coordinate handed in is in the canvas's layout pixels and is mapped
// with the Mapping given.
class Canvas {
public:
    explicit Canvas(QColor back);

    // A new device size or mapping: copies are made again from their source
    // and segments drawn again, so the canvas stays as sharp as when drawn.
    void resize(QSize device, qreal dpr, const Mapping& m);
    void clear(QColor back);
    // Shows at the next repaint.
    void blockCopy(const Mapping& m, int x, int y, int w, int h, const QImage& src, int sx, int sy);
    QRect drawSegment(const Mapping& m, QLineF layout, QColor c);
    // A segment in a scene colour, painted through the canvas's scheme.
    QRect drawSegment(const Mapping& m, QLineF layout, Colour c);
    // Paints the recorded segments again in a new scheme on a new background.
    void recolour(const ColourScheme& scheme, QColor back, const Mapping& m);
    // Segments in one scene colour beneath everything, drawn once into a
    // picture kept per size and scheme: a clear copies that picture in rather
    // than filling, and the recorded segments are drawn again over it. No
    // lines: a clear fills with the background again.
    void setUnderlay(std::vector<QLineF> lines, Colour c, const Mapping& m);
    // Segments drawn since the canvas was made, the underlay's included.
    qint64 segmentsDrawn() const { return segmentsDrawn_; }
    // Block copies the canvas took into its own image: none while only the
    // window's backing image shows them.
    qint64 copiesMade() const { return copiesMade_; }
    // Paints the parts of region (widget pixels) that the canvas covers, with
    // the layer over them where the painter writes straight into a plain
    // image; true when it did, and the layer's elements need no painting.
    bool paint(QPainter& p, const QRegion& region, const StandingLayer* layer = nullptr);

    // The picture as shown, with every recorded copy made.
    const QImage& image();
    QSize size() const { return image_.size(); }
    // The source scaled to the canvas's device pixels, made once per source
    // and scale; its left and right edges wrap (field pictures are one turn).
    const QImage& scaledPicture(const QImage& source, double factor);
    // Makes the recorded copies and lets go of their source and its scaled
    // picture: afterwards the canvas holds no picture but its own.
    void releaseSources();
    // Pictures held besides the canvas's own: sources and scaled pictures.
    int heldPictures() const;

private:
    struct Copy {
        QImage source;  // shares the pixels, copies nothing
        int x, y, w, h, sx, sy;
        QRect dst;   // device pixels of the canvas
        QPoint pic;  // top-left of dst in picture()
    };
    struct Segment {
        QLineF line;
        QColor colour;
        std::optional<Colour> scene;  // mapped through the scheme when set
    };
    struct Stroke {
        QLineF line;  // device pixels
        QColor colour;
        int width;
    };
    QRect addSegment(const Mapping& m, const Segment& s);
    Stroke stroke(const Mapping& m, const Segment& s) const;
    static void drawStrokes(QImage& target, const Stroke* first, size_t count);
    void flushSegments();
    const QImage& picture(const Copy& c) const;
    void place(Copy& c, const Mapping& m);
    void make(const Copy& c);
    void makeAll();
    void drawOne(const Mapping& m, const Segment& s) { drawOne(image_, m, s); }
    void drawOne(QImage& target, const Mapping& m, const Segment& s);
    void prepareUnderlay(const Mapping& m);
    void fillBack();  // the background, or the underlay's picture
    bool paintDirect(QPainter& p, const QRegion& region, const StandingLayer* layer);

    QImage image_;
    QColor back_;
    double factor_ = 1.0;  // device pixels per layout pixel
    std::vector<Copy> copies_;
    std::vector<Segment> segments_;
    std::vector<Stroke> pending_;  // recorded, not yet in image_
    bool segmentsComplete_ = true;
    ColourScheme scheme_;  // every segment since the last clear is recorded
    QImage scaled_;
    qint64 scaledKey_ = 0;
    double scaledFactor_ = 0;
    std::vector<QLineF> underlay_;
    Colour underlayColour_ = 0;
    QImage underlayImage_;  // background and underlay, the canvas's size
    QColor underlayBack_;
    qint64 segmentsDrawn_ = 0;
    qint64 copiesMade_ = 0;
};
