// SPDX-License-Identifier: MIT
// The rotor view's standing layer: what stands still on the view, drawn once
// and composed with each new picture, shows the pixels that drawing it over
// every picture shows, in every winding, display scale, zoom and palette.
#include "palettes/palettes.h"
#include "support.h"

#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The rotor view painted into a plain image, as the window's backing store takes it.
QImage rendered(Panel* view, bool layer) {
    ClientArea* c = view->client();
    c->setStandingLayer(layer);
    QImage img(c->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    c->render(&img);
    c->setStandingLayer(true);
    return img.convertToFormat(QImage::Format_RGB32);
}

int alphaAt(const QImage& layer, int x, int y) { return layer.valid(x, y) ? qAlpha(layer.pixel(x, y)) : 0; }

// A pixel on a smoothed edge of what the layer holds: not empty, and not
// inside an opaque area (two smoothed edges laid over each other may add up
// to an opaque pixel there).
bool smoothedEdge(const QImage& layer, int x, int y) {
    if (alphaAt(layer, x, y) == 0) return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (alphaAt(layer, x + dx, y + dy) < 255) return true;
    return false;
}

// Pixels the same, but for a step or two in a channel on the layer's smoothed
// edges: where they overlap, blending them onto a clear layer first rounds a
// little differently from blending each onto the picture.
int differences(const QImage& layered, const QImage& drawn, const QImage& layer, const std::string& what) {
    EXPECT_EQ(layered.size(), drawn.size()) << what;
    if (layered.size() != drawn.size()) return 1;
    int bad = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = layered.pixel(x, y), b = drawn.pixel(x, y);
            if (a == b) continue;
            const int dr = std::abs(qRed(a) - qRed(b)), dg = std::abs(qGreen(a) - qGreen(b)),
                      db = std::abs(qBlue(a) - qBlue(b));
            const bool rounding = std::max({dr, dg, db}) <= 2;
            if (rounding && smoothedEdge(layer, x, y)) continue;
            if (++bad <= 3)
                ADD_FAILURE() << what << ": at " << x << "," << y << std::hex << " 0x" << a << " where drawn 0x" << b
                              << std::dec << ", layer alpha " << alphaAt(layer, x, y);
        }
    return bad;
}

class StandingLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<Window>(buildDir());
        form = w->form.get();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void mode(int m) {
        void (Form1::*modes[8])() = {&Form1::Opt0_Click, &Form1::Opt1_Click, &Form1::Opt2_Click, &Form1::Opt3_Click,
                                     &Form1::Opt4_Click, &Form1::Opt5_Click, &Form1::Opt6_Click, &Form1::Opt7_Click};
        (form->*modes[m])();
        form->TimerScroll->setEnabled(false);
    }
    // Compares the view composed with its layer against it drawn as before.
    void expectSame(const std::string& what) {
        const QImage layered = rendered(form->Pc0, true);
        const QImage& layer = form->Pc0->client()->standingLayer().image();
        EXPECT_EQ(differences(layered, rendered(form->Pc0, false), layer, what), 0) << what;
    }
    // Compares what the ticks left in the window's backing store with the
    // view drawn as before.
    void expectShown(const std::string& what) {
        // The markers a tick moves after its picture reach the screen with the next frame.
        settle();
        QCoreApplication::sendPostedEvents();
        settle();
        const QWidget* view = form->Pc0->client();
        const QImage screen = form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = screen.copy(QRect(view->mapTo(form, QPoint(0, 0)), view->size()));
        const QImage& layer = form->Pc0->client()->standingLayer().image();
        EXPECT_EQ(differences(shown, rendered(form->Pc0, false), layer, "shown, " + what), 0) << what;
    }
    std::unique_ptr<Window> w;
    Form1* form = nullptr;
};

// One window through every change, so that a layer not drawn again after a
// change of winding, scale, zoom or palette shows as wrong pixels.
TEST_F(StandingLayerTest, EveryWindingScaleZoomAndPaletteShowsThePixelsOfTheElementsDrawnOverThePicture) {
    struct Size {
        double scale;
        int zoom;
    };
    const Size sizes[] = {{1, 100}, {2, 100}, {3, 100}, {1, 125}, {1, 150}, {1, 175}, {1, 200}, {1, 250}, {1, 300}};
    const Palette palettes[] = {Palette::Classic, Palette::Projector, Palette::Colorblind};
    for (const Size& s : sizes) {
        form->presenter().setDisplayScale(s.scale);
        form->presenter().setZoom(s.zoom);
        QCoreApplication::processEvents();
        for (Palette p : palettes) {
            form->palettes->set(p);
            for (int m = 0; m < 8; ++m) {
                mode(m);
                form->TimerScroll_Timer();  // a picture in the view
                const std::string what = "scale " + std::to_string(s.scale) + ", zoom " + std::to_string(s.zoom) +
                                         ", palette " + std::to_string(int(p)) + ", mode " + std::to_string(m);
                expectSame(what);
                if (HasFailure()) return;
            }
        }
    }
}

TEST_F(StandingLayerTest, TicksLeaveTheLayerAsDrawnAndAPaletteDrawsItAgain) {
    mode(4);
    form->TimerScroll_Timer();
    expectSame("three-phase");
    const StandingLayer& layer = form->Pc0->client()->standingLayer();
    const qint64 draws = layer.drawsMade();
    for (int i = 0; i < 10; ++i) form->TimerScroll_Timer();
    EXPECT_EQ(layer.drawsMade(), draws) << "ticks move only the picture";
    form->palettes->set(Palette::Projector);
    form->TimerScroll_Timer();
    EXPECT_EQ(layer.drawsMade(), draws + 1);
    expectSame("another palette");
}

// The rotor tick's repaint composes the layer straight into the backing
// store and leaves the strips out: they paint only when they change.
TEST_F(StandingLayerTest, TheRotorTicksRepaintLeavesTheStripsOutAndShowsWhatTheElementsDrawnOverItShow) {
    for (double scale : {1.0, 3.0}) {
        form->presenter().setDisplayScale(scale);
        QCoreApplication::processEvents();
        for (int m : {1, 4, 6, 7}) {
            mode(m);
            form->TimerScroll_Timer();
            settle();
            PaintSpy strip(form->Pc(0));
            for (int i = 0; i < 5; ++i) form->TimerScroll_Timer();
            if (m == 4) EXPECT_EQ(strip.paints, 0) << "scale " << scale << ": a strip that stands still";
            const std::string what = "scale " + std::to_string(scale) + ", mode " + std::to_string(m);
            expectShown(what);
            if (m == 1 && scale == 1.0) {
                // A wider and a narrower turn: the strips the tick leaves out move.
                form->BtRight_Click();
                form->TimerScroll_Timer();
                expectShown(what + ", a wider turn");
                for (int i = 0; i < 3; ++i) form->Btleft_Click();
                form->TimerScroll_Timer();
                expectShown(what + ", a narrower turn");
            }
        }
    }
}

}  // namespace
