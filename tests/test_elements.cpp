// SPDX-License-Identifier: MIT
// The element layer and the window layout, checked on real pixels.
#include "support.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

class Elements : public ::testing::Test {
protected:
    // The window is built over an empty temporary directory and its Tim timer is stopped, so
    // nothing changes the pixels between a step and its grab. Waiting for exposure makes the first
    // grab show painted content.
    void SetUp() override {
        w = std::make_unique<Form1>(empty.path());  // no field images: the rotor view keeps its grey
        w->Tim->setEnabled(false);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    QTemporaryDir empty;
    std::unique_ptr<Form1> w;
};

TEST_F(Elements, WindowOpensAtTheLayoutSizeAndALargerOneScalesTheSceneCentred) {
    EXPECT_EQ(w->size(), QSize(1001, 668));
    EXPECT_EQ(w->minimumSize(), QSize(1001, 668));
    EXPECT_EQ(w->client->geometry(), QRect(0, 0, 1001, 668));

    // Twice the width, a bit more than twice the height: the height limits.
    w->resize(2100, 1336);
    // The scale is the smaller of 2100/1001 and 1336/668, that is 2. The 2002-pixel scene is
    // centred in 2100, leaving (2100 - 2002) / 2 = 49 on the left.
    EXPECT_EQ(w->client->geometry(), QRect(49, 0, 2002, 1336));
    // This is Pc7's layout box 136, 448, 560, 217 doubled.
    EXPECT_EQ(w->Pc7->geometry(), QRect(272, 896, 1120, 434));
    EXPECT_EQ(w->Pc7->left(), 136.0f) << "the logic still reads layout pixels";
    const QImage shot = grabImage(w.get());
    // Column 10 lies in the 49-pixel margin left of the scene.
    EXPECT_EQ(rgb(shot, 10, 600), rgb(shot, 60, 2)) << "the margin shows the face colour";
}

TEST_F(Elements, FractionalLeftReadsBackAndShowsAtTheNearestPixel) {
    PictureBox* strip = w->Pc(1);
    strip->setVisible(true);
    // 243.375 is exactly representable in a float, so it reads back unchanged while the widget
    // sits at the rounded column.
    strip->setLeft(243.375f);
    EXPECT_EQ(strip->left(), 243.375f);
    EXPECT_EQ(strip->geometry().x(), 243);
    const QImage view = grabClient(w->Pc0);
    EXPECT_EQ(rgb(view, 243, 180), 0x000000u) << "left border on column 243";
    EXPECT_EQ(rgb(view, 244, 180), 0xFFFFFFu) << "white inside";
    EXPECT_EQ(rgb(view, 242, 180), 0xE0E0E0u) << "rotor view background beside it";
}

TEST_F(Elements, HiddenContainerHidesChildrenThatKeepTheirOwnVisible) {
    w->Pc7->setVisible(true);
    w->Pc7->setVisible(false);
    // Children keep their own visible flags: Sp(0) still reports visible, and Frame1 is not hidden
    // itself, yet Frame1 is not shown because an ancestor is hidden.
    EXPECT_TRUE(w->Sp(0)->visible());
    EXPECT_FALSE(w->Frame1->isHidden());
    EXPECT_FALSE(w->Frame1->isVisible());
    const QImage window = grabImage(w.get());
    // Where the oscilloscope stood, the window face shows, and no red dot.
    const QPoint dot = QPoint(136 + 1 + 264 + 4, 448 + 1 + 100 + 4);
    EXPECT_NE(rgb(window, dot.x(), dot.y()), 0xFF0000u);
    w->Pc7->setVisible(true);
    EXPECT_EQ(rgb(grabImage(w.get()), dot.x(), dot.y()), 0xFF0000u);
}

TEST_F(Elements, ClsRemovesTracesButNotDotsAxisOrFrames) {
    w->Pc7->setVisible(true);
    // The colour argument keeps red in its low byte: 0x0000FF is drawn as 0xFF0000 in RGB.
    w->Pc7->Line(10, 30, 200, 30, 0x0000FF);
    QImage scope = grabClient(w->Pc7);
    EXPECT_EQ(rgb(scope, 100, 30), 0xFF0000u);
    w->Pc7->Cls();
    scope = grabClient(w->Pc7);
    EXPECT_EQ(rgb(scope, 100, 30), 0xFFFFC0u) << "trace cleared to the background";
    EXPECT_EQ(rgb(scope, 50, 104), 0x000000u) << "axis stays";
    EXPECT_EQ(rgb(scope, 264 + 4, 100 + 4), 0xFF0000u) << "red dot stays";
    EXPECT_EQ(rgb(scope, 553, 60), 0xFFFFFFu) << "gain frame stays";
}

TEST_F(Elements, SegmentsAreClippedToTheClientArea) {
    w->Pc7->setVisible(true);
    // Both lines run past the client area. The outer grab includes the 1-pixel border, so client
    // row 150 is grabbed row 151 and client column 250 is grabbed column 251, and the 215-row
    // client ends at grabbed row 215.
    w->Pc7->Line(-50, 150, 700, 150, 0x0000FF);
    w->Pc7->Line(250, -40, 250, 400, 0xFF0000);
    const QImage outer = grabImage(w->Pc7);
    EXPECT_EQ(rgb(outer, 0, 151), 0x000000u) << "border not painted over";
    EXPECT_EQ(rgb(outer, 1, 151), 0xFF0000u);
    EXPECT_EQ(rgb(outer, 251, 0), 0x000000u);
    EXPECT_EQ(rgb(outer, 251, 1), 0x0000FFu);
    EXPECT_EQ(rgb(outer, 251, 215), 0x0000FFu);
    EXPECT_EQ(rgb(outer, 251, 216), 0x000000u);
}

TEST_F(Elements, DisabledFramePassesNoClickToItsOptions) {
    w->Pc7->setVisible(true);
    // Disabling the frame must block clicks without clearing OpOS2's own enabled flag.
    w->Frame1->setEnabled(false);
    QTest::mouseClick(w->OpOS2, Qt::LeftButton);
    EXPECT_TRUE(w->OpOS1->value());
    EXPECT_FALSE(w->OpOS2->value());
    EXPECT_TRUE(w->OpOS2->isEnabledTo(w->Frame1)) << "the option keeps its own Enabled";
    w->Frame1->setEnabled(true);
    QTest::mouseClick(w->OpOS2, Qt::LeftButton);
    EXPECT_TRUE(w->OpOS2->value());
    EXPECT_FALSE(w->OpOS1->value());
}

TEST_F(Elements, CheckBoxClickedTwiceIsClearAgainAfterTwoClicks) {
    QSignalSpy clicks(w->ChH, &QAbstractButton::clicked);
    QTest::mouseClick(w->ChH, Qt::LeftButton);
    EXPECT_EQ(w->ChH->value(), 1);
    QTest::mouseClick(w->ChH, Qt::LeftButton);
    EXPECT_EQ(w->ChH->value(), 0);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(Elements, OperationsOnAbsentSegmentIndicesAreRefusedOneByOne) {
    // Tsa holds indices 0 to 31. apply on an index outside its range returns false without calling
    // the function, and the index operator gives nullptr.
    for (int i = 0; i < 32; ++i) w->Tsa(i)->setVisible(true);
    int calls = 0;
    EXPECT_FALSE(w->Tsa.apply(32, [&](Line&) { ++calls; }));
    EXPECT_FALSE(w->Tsd.apply(59, [&](Line&) { ++calls; }));
    EXPECT_FALSE(w->Tsb.apply(-1, [&](Line&) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(w->Tsa(32), nullptr);
    w->ResetWinding();
    for (int i = 0; i < 32; ++i) {
        EXPECT_FALSE(w->Tsa(i)->visible()) << i;
        EXPECT_EQ(w->Tsd(i)->borderWidth(), 20) << i;
    }
}

TEST_F(Elements, SameValueRepaintsNothingAndAChangeOnlyItsPlace) {
    PaintSpy spy(w->Pc0->client());
    // Settling first keeps paints left over from opening the window out of the count.
    settle();
    spy.reset();
    // Each setter below is given the value the element already holds.
    w->Tsa(3)->setVisible(false);
    w->Lc1->setLeft(w->Lc1->left());
    w->Lc1->setCaption(w->Lc1->caption());
    w->Pc(0)->setLeft(w->Pc(0)->left());
    settle();
    EXPECT_EQ(spy.paints, 0);

    w->Lc1->setLeft(700);
    settle();
    EXPECT_GE(spy.paints, 1);
    EXPECT_LT(spy.area.width(), 200) << "only the label's old and new place";
    EXPECT_LT(spy.area.height(), 100);
}

TEST_F(Elements, FineUnitChildrenShowAtOneFifteenthOfAPixel) {
    // Children in fine units appear at one fifteenth of a pixel: Line1's x1 of 2640 is 176 pixels,
    // where the meter's zero mark is read.
    EXPECT_EQ(w->Btleft->geometry(), QRect(8, 48, 65, 33));
    EXPECT_EQ(w->OpOsC->geometry(), QRect(8, 56, 41, 49));
    EXPECT_EQ(w->Opt7->geometry(), QRect(8, 176, 105, 17));
    EXPECT_EQ(w->Line1->x1(), 2640.0f);
    // The zero mark runs down the middle of the meter panel, 176 px in.
    const QImage meter = grabClient(w->Pc6);
    EXPECT_EQ(rgb(meter, 176, 20), 0x000000u);
    EXPECT_EQ(rgb(meter, 170, 20), 0xFFFFFFu);
}

// Bounding box of the pixels in `area` that differ from `background`.
QRect marked(const QImage& img, QRect area, uint32_t background) {
    // Starts empty and grows by union, so it stays empty when every pixel matches the background.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgb(img, x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

// A line covers both end pixels; straight ones cover whole pixels across
// their width, even widths on the pixel rows either side of the point's edge.
TEST_F(Elements, StraightLinesCoverBothEndPixelsAndWholePixelsAcross) {
    struct Case {
        const char* name;
        QPoint a, b;
        int width;
        QRect covered;
    };
    // Even widths fall on the rows or columns either side of the point: width 2 at row 40 covers
    // rows 39 and 40. Only the 4-pixel case also reaches 2 pixels past each end, 88 to 98.
    const Case cases[] = {
        {"1 px across", {20, 20}, {26, 20}, 1, QRect(QPoint(20, 20), QPoint(26, 20))},
        {"2 px across", {20, 40}, {26, 40}, 2, QRect(QPoint(20, 39), QPoint(26, 40))},
        {"1 px down, drawn upwards", {50, 26}, {50, 20}, 1, QRect(QPoint(50, 20), QPoint(50, 26))},
        {"2 px down", {70, 20}, {70, 26}, 2, QRect(QPoint(69, 20), QPoint(70, 26))},
        {"4 px across", {90, 40}, {96, 40}, 4, QRect(QPoint(88, 38), QPoint(98, 41))},
        {"single pixel", {120, 20}, {120, 20}, 1, QRect(120, 20, 1, 1)},
    };
    w->Pc7->setVisible(true);
    ClientArea* scope = w->Pc7->client();
    for (const Case& c : cases) scope->add<Line>(c.a.x(), c.a.y(), c.b.x(), c.b.y(), int16_t(c.width), kWindowText);
    const QImage img = grabClient(w->Pc7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The search looks 4 pixels beyond the expected box, so the mark must match it exactly,
        // with no stray pixel around it.
        EXPECT_EQ(marked(img, c.covered.adjusted(-4, -4, 4, 4), 0xFFFFC0u), c.covered);
        for (int y = c.covered.top(); y <= c.covered.bottom(); ++y)
            for (int x = c.covered.left(); x <= c.covered.right(); ++x)
                EXPECT_LT(qGray(img.pixel(x, y)), 64) << x << "," << y << " solid";
    }

    // The reference line of a strip spans its whole inside, 0 to 6.
    w->Li(0)->setVisible(false);
    // With Li(0) hidden, only the reference line Ln(0), moved to row 20, is left to mark that row
    // across the 7-pixel strip.
    w->Ln(0)->setY1(20);
    w->Ln(0)->setY2(20);
    const QImage strip = grabClient(w->Pc(0));
    ASSERT_EQ(strip.width(), 7);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(rgb(strip, x, 20), 0x000000u) << x;
}

// The needle is drawn smoothed: its rows carry partial shades, and their
// shade-weighted centres lie on the needle's line.
TEST_F(Elements, NeedleIsSmoothAndStraight) {
    w->Pc6->setVisible(true);
    // In fine units 600 is 40 pixels and y2 840 is row 56, so from column 176 at row 176 the
    // needle rises 120 rows and leans 40 columns right.
    w->Line1->setX2(2640 + 600);  // 40 px right over 120 px up
    w->Line1->setY2(840);
    const QImage meter = grabClient(w->Pc6);
    int partialRows = 0, rows = 0;
    for (int y = 64; y < 140; ++y) {
        double weight = 0, sum = 0;
        bool partial = false;
        for (int x = 150; x < 240; ++x) {
            const int dark = 255 - qGray(meter.pixel(x, y));
            weight += dark;
            sum += dark * (x + 0.5);
            partial |= dark > 40 && dark < 215;
        }
        // Each row must carry at least one full pixel's worth of darkness.
        ASSERT_GT(weight, 255) << "row " << y << " has needle";
        // The centre moves a third of a column per row upward: at row 64 it should be 176 + (176 -
        // 64.5) / 3, about 213.2.
        const double ideal = 176 + (176.0 - (y + 0.5)) / 3;
        EXPECT_NEAR(sum / weight, ideal, 0.5) << "row " << y;
        partialRows += partial;
        ++rows;
    }
    // More than half the rows must hold a partial shade, which a hard-edged needle would not.
    EXPECT_GT(partialRows, rows / 2);
}

// Moving lines repaint everything they covered: the screen shows no trail.
TEST_F(Elements, MovedLinesLeaveNoTrail) {
    w->Pc6->setVisible(true);
    settle();
    // Thirteen positions sweep x2 from 60 pixels left to 60 pixels right of the zero mark, while
    // y2 cycles through rows 56, 58.7 and 61.3.
    for (int i = 0; i <= 12; ++i) {
        w->Line1->setX2(float(2640 + 150 * (i - 6)));
        w->Line1->setY2(float(840 + 40 * (i % 3)));
        settle();
    }
    const QRect panel = w->Pc6->geometry();
    // What the screen shows is compared with a fresh render, so any pixel left from an earlier
    // needle position differs.
    const QImage screen = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = grabImage(w.get());
    ASSERT_EQ(screen.size(), fresh.size());
    int differ = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x) differ += rgb(screen, x, y) != rgb(fresh, x, y);
    EXPECT_EQ(differ, 0);
}

// Thick slanted end turns are smoothed and meet at their apex without a
// spike: nothing rises above the apex by more than half the stroke.
TEST_F(Elements, EndTurnsAreSmoothAndTheirApexHasNoSpike) {
    w->Form_Load();
    w->Opt5_Click();
    const int width = w->Tsa(0)->borderWidth();
    ASSERT_GE(width, 16);
    const QImage view = grabClient(w->Pc0);
    // This is the top of whatever differs from the view's grey in the top 112 rows. With the apex
    // on row 88 and a stroke of width 16, it must lie between rows 79 and 81.
    const QRect roofs = marked(view, QRect(0, 0, view.width(), 112), 0xE0E0E0u);
    ASSERT_FALSE(roofs.isEmpty());
    EXPECT_GE(roofs.top(), 88 - width / 2 - 1) << "spike above the apex";
    EXPECT_LE(roofs.top(), 88 - width / 2 + 1) << "the apex is reached";
    int blended = 0;
    for (int y = 60; y < 112; ++y)
        for (int x = 0; x < view.width(); ++x) {
            const uint32_t c = rgb(view, x, y);
            // Pixels of no pure colour and not the background are the blended edge shades.
            blended += c != 0xE0E0E0u && c != 0xFF0000u && c != 0x00FF00u && c != 0x0000FFu && c != 0x000000u;
        }
    EXPECT_GT(blended, 100) << "the slanted edges are antialiased";

    // Narrower end turns of another mode replace the wide ones entirely.
    w->Opt4_Click();
    const int narrower = w->Tsa(0)->borderWidth();
    ASSERT_LT(narrower, width);
    const QRect after = marked(grabClient(w->Pc0), QRect(0, 0, view.width(), 112), 0xE0E0E0u);
    // Any remnant of the wide turns would reach higher than the narrower stroke allows.
    EXPECT_GE(after.top(), 88 - narrower / 2 - 1);
}

// Every mode caption shows whole above the rotor view, centred on its place,
// descenders included.
TEST_F(Elements, ModeCaptionsShowWholeAboveTheRotorView) {
    const char* captions[] = {"Conduttore", "Spira", "Monofase", "Bifase", "Trifase", "PIGGOT", "HUB", "HUB -MOTORE"};
    QRect ink[8];
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(captions[i]);
        w->Lab6->setCaption(QString::fromLatin1(captions[i]));
        const QImage window = grabImage(w.get());
        // Rows 28 to 63 and the 209 columns from 360 hold the caption's place, and every dark
        // pixel grows its ink box.
        for (int y = 28; y < 64; ++y)
            for (int x = 360; x < 569; ++x)
                if (qGray(window.pixel(x, y)) < 128) ink[i] |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink[i].isEmpty());
        EXPECT_LE(ink[i].bottom(), 62) << "a clear row above the rotor view";
        EXPECT_GE(ink[i].top(), 32) << "below the title";
        // Centred means near column 360 + 104 = 464.
        EXPECT_NEAR(ink[i].center().x(), 360 + 209 / 2, 3) << "centred";
    }
    // The p of Spira must reach at least 3 rows below Conduttore, which has no descender.
    EXPECT_GE(ink[1].bottom(), ink[0].bottom() + 3) << "the descender of the p shows";
}

TEST_F(Elements, LayoutPlacesThePanelsWhereTheTableSays) {
    struct Case {
        const char* name;
        QWidget* widget;
        QRect geometry;
    };
    const Case cases[] = {
        {"Pc0", w->Pc0, {8, 64, 987, 361}},          {"Frm", w->Frm, {8, 440, 121, 217}},
        {"Pc7", w->Pc7, {136, 448, 560, 217}},       {"Pc8", w->Pc8, {760, 448, 233, 217}},
        {"PcSp", w->PcSp, {136, 440, 161, 89}},      {"BtPlus", w->BtPlus, {712, 456, 41, 33}},
        {"Btminus", w->Btminus, {712, 496, 41, 33}}, {"ChH", w->ChH, {712, 544, 41, 33}},
        {"Frame1", w->Frame1, {496, -8, 65, 113}},   {"Frame2", w->Frame2, {496, 104, 65, 113}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
    // Pc7's client is its box less a 1-pixel border on each side, 560 by 217 down to 558 by 215.
    // Pc0's client fills its whole box.
    EXPECT_EQ(w->Pc7->client()->size(), QSize(558, 215));
    EXPECT_EQ(w->Pc0->client()->size(), QSize(987, 361));
}

}  // namespace
