// SPDX-License-Identifier: MIT
// The element layer on its own: linked without the window or any subsystem.
#include "elements/canvas.h"
#include "elements/client_area.h"
#include "elements/panel.h"
#include "elements/surface_store.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Every pixel names its column and row, so a misplaced copy shows.
QImage numbered(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8)));
    return img;
}

// What the canvas shows when painted into an image of a format, as into the
// window's backing image (RGB32 offscreen, premultiplied under X11). Plain
// ARGB32 cannot take the rows as they are: the canvas paints it through Qt.
QImage painted(Canvas& c, QImage::Format format = QImage::Format_RGB32) {
    QImage out(c.size(), format);
    out.fill(Qt::magenta);
    QPainter p(&out);
    c.paint(p, QRegion(out.rect()));
    p.end();
    return out.convertToFormat(QImage::Format_RGB32);
}

Mapping at(double scale) { return Mapping{1, scale, {}, {}}; }

}  // namespace

TEST(Canvas, RecordedCopiesPaintWhatMadeCopiesWould) {
    const QImage field = numbered(300, 50);
    for (double scale : {1.0, 2.0}) {
        Canvas c(Qt::gray);
        c.resize(QSize(int(200 * scale), int(60 * scale)), 1, at(scale));
        // Two blocks across the wrap, as a rotor tick makes them.
        c.blockCopy(at(scale), 0, 0, 120, 50, field, 180, 0);
        c.blockCopy(at(scale), 120, 0, 80, 50, field, 0, 0);
        const QImage direct = painted(c);
        EXPECT_EQ(painted(c, QImage::Format_ARGB32_Premultiplied), direct) << "scale " << scale;
        EXPECT_EQ(c.copiesMade(), 0) << "scale " << scale << ": both take the rows from the field picture";
        EXPECT_EQ(painted(c, QImage::Format_ARGB32), direct) << "scale " << scale;
        EXPECT_EQ(c.copiesMade(), 2) << "scale " << scale << ": through Qt, from the canvas's own image";
        const QImage made = c.image();
        EXPECT_EQ(direct, made) << "scale " << scale;
        if (scale == 1.0) {
            EXPECT_EQ(made.pixel(0, 10), field.pixel(180, 10));
            EXPECT_EQ(made.pixel(119, 49), field.pixel(299, 49));
            EXPECT_EQ(made.pixel(120, 0), field.pixel(0, 0));
        }
        EXPECT_EQ(made.pixel(made.width() - 1, made.height() - 1), QColor(Qt::gray).rgb()) << "below the copy";
    }
}

TEST(Canvas, KeepsOnlyTheCopiesThatShowAndLetsGoOfReleasedSources) {
    QImage first = numbered(300, 50), second = numbered(300, 50).mirrored(true, false);
    Canvas c(Qt::gray);
    c.resize(QSize(200, 60), 1, at(1));
    for (int tick = 0; tick < 50; ++tick) {
        c.blockCopy(at(1), 0, 0, 100 + tick, 50, first, tick, 0);
        c.blockCopy(at(1), 100 + tick, 0, 100 - tick, 50, first, 0, 0);
    }
    EXPECT_FALSE(first.isDetached()) << "the canvas paints from the picture";
    const QImage shown = painted(c);
    c.releaseSources();
    EXPECT_TRUE(first.isDetached()) << "released, the canvas holds none of its pixels";
    EXPECT_EQ(c.heldPictures(), 0);
    EXPECT_EQ(painted(c), shown) << "and still shows what it showed";

    // A copy from another picture takes over: the first one's copies become the canvas's own.
    c.blockCopy(at(1), 0, 0, 50, 50, first, 0, 0);
    c.blockCopy(at(1), 50, 0, 50, 50, second, 0, 0);
    EXPECT_TRUE(first.isDetached());
    EXPECT_EQ(painted(c).pixel(10, 10), first.pixel(10, 10));
    EXPECT_EQ(painted(c).pixel(60, 10), second.pixel(10, 10));
}

TEST(Canvas, SegmentsAreDrawnAgainAtANewScaleNotStretched) {
    Canvas c(Qt::yellow);
    c.resize(QSize(100, 40), 1, at(1));
    for (int x = 0; x < 99; ++x) c.drawSegment(at(1), QLineF(x, 10 + x % 7, x + 1, 10 + (x + 1) % 7), Qt::red);
    const QImage before = c.image();
    // Shrunk to a third, then back: stretched pixels would come back blurred and broken.
    c.resize(QSize(33, 13), 1, at(1.0 / 3));
    c.resize(QSize(100, 40), 1, at(1));
    EXPECT_EQ(c.image(), before);
    c.clear(Qt::yellow);
    c.resize(QSize(50, 20), 1, at(0.5));
    EXPECT_EQ(c.image().pixel(20, 5), QColor(Qt::yellow).rgb()) << "a clear forgets the segments";
}

TEST(Canvas, ScaledPictureIsMadeOncePerSourceAndScale) {
    const QImage field = numbered(300, 50);
    Canvas c(Qt::gray);
    c.resize(QSize(400, 120), 1, at(2));
    c.blockCopy(at(2), 0, 0, 200, 50, field, 0, 0);
    const qint64 key = c.scaledPicture(field, 2).cacheKey();
    c.blockCopy(at(2), 0, 0, 200, 50, field, 10, 0);
    EXPECT_EQ(c.scaledPicture(field, 2).cacheKey(), key);
    EXPECT_EQ(c.heldPictures(), 2) << "the source and its scaled picture";
    c.resize(QSize(200, 60), 1, at(1));
    EXPECT_EQ(c.heldPictures(), 1) << "nothing scaled for a scale no longer shown";
}

TEST(ElementLayer, APanelsCanvasTakesBlockCopiesInLayoutPixels) {
    QWidget top;
    ClientArea root(&top, 1, 0x00C0C0C0, false);
    root.setGeometry(0, 0, 400, 300);
    Panel view(&root, ElementBox{10, 20, 200, 60}, Border::None, 0x00E0E0E0, 1, true);
    const QImage field = numbered(300, 50);
    SurfaceStore store;
    const int32_t h = store.create(field);
    BitBlt(view.hDC(), 5, 0, 100, 50, store.get(h), 7, 3);
    const QImage shown = view.client()->canvas();
    EXPECT_EQ(shown.pixel(5, 0), field.pixel(7, 3));
    EXPECT_EQ(shown.pixel(104, 46), field.pixel(106, 49));
    EXPECT_EQ(shown.pixel(4, 0), QColor(0xE0, 0xE0, 0xE0).rgb());
    BitBlt(Surface{}, 0, 0, 10, 10, store.get(h), 0, 0);  // no canvas: nothing happens
    BitBlt(view.hDC(), 0, 0, 0, 10, store.get(h), 0, 0);
    EXPECT_EQ(view.client()->canvas(), shown);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
