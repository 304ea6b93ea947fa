// SPDX-License-Identifier: MIT
// The scene at every display scale and zoom factor: edges, borders, trails,
// canvases and the field picture, read from the pixels the screen would show.
#include "support.h"

#include <QApplication>
#include <QScreen>

#include <cmath>

namespace {

int dev(double v, double s) { return int(std::floor(v * s + 0.5)); }

// What the window's backing store holds: partial repaints included, so a
// dirty rectangle that is too small shows as a trail.
QImage screenImage(QWidget* w) {
    // A frame may still be held back by the frame pacing: let it through.
    settle();
    QCoreApplication::sendPostedEvents();
    settle();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect inForm(QWidget* form, QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// Where a widget shows: its rectangle cut by every container above it.
QRect visibleInForm(QWidget* form, QWidget* w) {
    QRect r = inForm(form, w);
    for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) r &= inForm(form, p);
    return r;
}

class Scale : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        w = std::make_unique<Window>(buildDir());
        form = w->form.get();
        // The scene's own oscilloscope ticks would keep repainting, and under a
        // sanitizer on a loaded machine hold back the frame a test looks at.
        form->Tim->setEnabled(false);
        form->presenter().setDisplayScale(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    double s() const { return GetParam(); }

    // Every side of a thin-bordered panel that shows is black from end to end
    // (where no sibling lies over it), and right inside it lies the fill.
    void expectBorder(const QImage& img, Panel* panel, bool checkFill = true) {
        const QRgb fill = toQColor(panel->backColor()).rgb();
        SCOPED_TRACE(QStringLiteral("panel at %1,%2").arg(panel->left()).arg(panel->top()).toStdString());
        const QRect r = inForm(form, panel), clip = visibleInForm(form, panel);
        const int b = std::max(1, dev(1, s()));
        std::vector<QRect> above;
        for (QObject* o : panel->parentWidget()->children())
            if (auto* sib = qobject_cast<QWidget*>(o); sib && sib != panel && sib->isVisible())
                above.push_back(inForm(form, sib));
        std::vector<QRect> inside;
        for (QObject* o : panel->client()->children())
            if (auto* child = qobject_cast<QWidget*>(o); child && child->isVisible())
                inside.push_back(inForm(form, child));
        auto covered = [&](QPoint p) {
            for (const QRect& a : above)
                if (a.contains(p)) return true;
            return false;
        };
        struct Side {
            QPoint from, step, inward;
            int length;
        };
        const Side sides[4] = {{r.topLeft(), {1, 0}, {0, b}, r.width()},
                               {r.bottomLeft(), {1, 0}, {0, -b}, r.width()},
                               {r.topLeft(), {0, 1}, {b, 0}, r.height()},
                               {r.topRight(), {0, 1}, {-b, 0}, r.height()}};
        for (const Side& side : sides) {
            if (!clip.contains(side.from) || !clip.contains(side.from + side.step * (side.length - 1))) continue;
            int broken = 0;
            for (int i = 0; i < side.length; ++i) {
                const QPoint p = side.from + side.step * i;
                if (!covered(p) && rgb(img, p.x(), p.y()) != 0x000000u) ++broken;
            }
            EXPECT_EQ(broken, 0) << "side from " << side.from.x() << "," << side.from.y();
            if (!checkFill) continue;
            const QPoint in = side.from + side.step * (side.length / 4) + side.inward;
            const bool underChild =
                std::any_of(inside.begin(), inside.end(), [&](const QRect& c) { return c.contains(in); });
            if (!covered(in) && !underChild)
                EXPECT_EQ(rgb(img, in.x(), in.y()), fill & 0xFFFFFFu) << "gap at " << in.x() << "," << in.y();
        }
    }

    std::unique_ptr<Window> w;
    Form1* form = nullptr;
};

TEST_P(Scale, EveryEdgeMapsToTheDeviceAndCanvasesKeepDeviceResolution) {
    EXPECT_EQ(form->size(), QSize(dev(1001, s()), dev(668, s())));
    const QRect scope(dev(136, s()), dev(448, s()), dev(696, s()) - dev(136, s()), dev(665, s()) - dev(448, s()));
    EXPECT_EQ(form->Pc7->geometry(), scope);
    EXPECT_EQ(form->Pc7->left(), 136.0f);
    EXPECT_EQ(form->Pc7->client()->canvas().size(), form->Pc7->client()->size());
    EXPECT_EQ(form->Pc0->client()->canvas().size(), QSize(dev(995, s()) - dev(8, s()), dev(425, s()) - dev(64, s())));

    // Neighbouring option buttons keep the same gap at every position.
    const QRect a = form->Opt0->geometry(), b = form->Opt1->geometry();
    EXPECT_LE(std::abs((b.top() - a.bottom()) - (form->Opt2->geometry().top() - b.bottom())), 1);
    EXPECT_EQ(form->Opt4->font().pixelSize(), int(std::lround(11 * s())));
}

TEST_P(Scale, ThinBordersAreUnbrokenOnEverySideAndMeetTheirFill) {
    for (int mode : {1, 4}) {
        SCOPED_TRACE(mode);
        mode == 1 ? form->Opt1->click() : form->Opt4->click();
        const QImage img = screenImage(form);
        int strips = 0;
        for (int i = 0; i < 60; ++i)
            if (form->Pc(i)->isVisible()) {
                expectBorder(img, form->Pc(i));
                ++strips;
            }
        EXPECT_GT(strips, 1);
        if (mode == 1) {
            expectBorder(img, form->Pc3);
            expectBorder(img, form->Pc4);
            expectBorder(img, form->Pc6);
            expectBorder(img, form->PcSp);
        } else {
            expectBorder(img, form->Pc7);
            expectBorder(img, form->Frame1);
            expectBorder(img, form->Frame2);
            expectBorder(img, form->Pc8, false);  // the text box fills it
        }
    }
}

TEST_P(Scale, MovingDotsMarkersAndNeedleLeaveNothingBehind) {
    form->Opt4->click();
    Shape* dot = form->Sp(0);
    for (float top : {20.0f, 47.3f, 100.6f, 151.5f, 60.25f}) {
        dot->setTop(top);
        dot->setLeft(top * 2.1f);
        settle();
    }
    QImage img = screenImage(form);
    const QRect scope = visibleInForm(form, form->Pc7->client());
    const QRect now = dot->bounds().translated(form->Pc7->client()->mapTo(form, QPoint(0, 0)));
    int left = 0;
    for (int y = scope.top(); y <= scope.bottom(); ++y)
        for (int x = scope.left(); x <= scope.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            left += qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120 && !now.contains(x, y);
        }
    EXPECT_EQ(left, 0) << "red beam-dot pixels away from the dot";

    // The meter needle swings; only the needle, the zero mark, "mV" and the
    // scale (dark without the needle too) stay black.
    form->Opt0->click();
    Line* needle = form->Line1;
    needle->setVisible(false);
    const QImage still = screenImage(form);
    needle->setVisible(true);
    for (float x : {600.0f, 1800.0f, 3300.0f, 4700.0f, 2100.0f}) {
        needle->setX2(x);
        needle->setY2(900 + x / 10);
        settle();
    }
    img = screenImage(form);
    ClientArea* meter = form->Pc6->client();
    const QRect panel = visibleInForm(form, meter);
    const QPoint at = meter->mapTo(form, QPoint(0, 0));
    const QRect keep[3] = {needle->bounds().translated(at), form->Line2->bounds().translated(at),
                           form->Label1->bounds().translated(at)};
    int stray = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x) {
            if (keep[0].contains(x, y) || keep[1].contains(x, y) || keep[2].contains(x, y)) continue;
            stray += qGray(img.pixel(x, y)) < 200 && qGray(still.pixel(x, y)) >= 200;
        }
    EXPECT_EQ(stray, 0) << "dark pixels left where the needle was";

    // The marker inside the conductor's strip moves up and down.
    Line* marker = form->Li(0);
    for (float y : {10.5f, 130.25f, 40.0f, 97.75f}) {
        marker->setY1(y);
        marker->setY2(y);
        settle();
    }
    img = screenImage(form);
    ClientArea* strip = form->Pc(0)->client();
    const QRect inside = visibleInForm(form, strip);
    const QRect mark = marker->bounds().translated(strip->mapTo(form, QPoint(0, 0)));
    int red = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            red += rgb(img, x, y) == 0xFF0000u && !mark.contains(x, y);
    EXPECT_EQ(red, 0) << "red marker pixels away from the marker";
}

TEST_P(Scale, FieldPictureIsScaledOncePerLoadAndJoinsAtTheWrap) {
    form->state.ScrollPos = 400;  // the wrap lies in the view's column 587
    form->TimerScroll_Timer();
    const QImage* field = form->fieldSurfaces().get(form->state.FieldDC);
    ASSERT_TRUE(field);
    const qint64 key = form->Pc0->client()->scaledPicture(*field).cacheKey();
    form->state.ScrollPos = 400;
    form->TimerScroll_Timer();
    EXPECT_EQ(form->Pc0->client()->scaledPicture(*field).cacheKey(), key) << "no new scaling per tick";

    // Across the seam the picture changes no more than between any two
    // neighbouring columns elsewhere in the row.
    const QImage& view = form->Pc0->client()->canvas();
    const int seam = dev(8 + 587, s()) - dev(8, s());
    auto step = [&](int x, int y) {
        const QRgb a = view.pixel(x, y), b = view.pixel(x + 1, y);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    for (int y : {dev(30, s()), dev(180, s()), dev(300, s())}) {
        int worst = 0;
        for (int x = seam - 40; x < seam - 4; ++x) worst = std::max(worst, step(x, y));
        for (int x = seam + 4; x < seam + 40; ++x) worst = std::max(worst, step(x, y));
        for (int x = seam - 3; x <= seam + 2; ++x) EXPECT_LE(step(x, y), worst + 24) << "x " << x << " y " << y;
    }
    // The last rows keep the background: the copy covers layout rows 0 to 352.
    EXPECT_EQ(rgb(view, dev(100, s()), view.height() - 1), 0xE0E0E0u);
}

// Ticks of the three-phase winding, with its 26 coils standing on the view,
// painted as the running program paints them: the field picture goes
// straight into the window's backing image, never into the view's own.
void expectOneCopyPerTick(Form1* form) {
    form->Opt4_Click();
    form->state.Speed = 10;
    // A new field picture makes the old one's copies the view's own.
    const Canvas* view = form->Pc0->client()->canvasPicture();
    const qint64 before = view->copiesMade();
    for (int i = 0; i < 12; ++i) {
        form->TimerScroll_Timer();
        if (i % 4 == 0) settle();  // and the frames the strips and markers ask for
    }
    settle();
    EXPECT_EQ(view->copiesMade(), before);
}

TEST_P(Scale, ThreePhaseTicksNeverMakeTheViewTakeTheFieldPicture) { expectOneCopyPerTick(form); }

TEST(FullScreen, ThreePhaseTicksNeverMakeTheViewTakeTheFieldPicture) {
    Window w(buildDir());
    w->Tim->setEnabled(false);
    w->presenter().setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    settle();
    ASSERT_EQ(w->geometry(), QRect(0, 0, 3840, 2160)) << "run with offscreen_large.json";
    EXPECT_NEAR(w->client->scale(), 2160.0 / 668, 0.01) << "a fractional scale";
    expectOneCopyPerTick(w.form.get());
}

INSTANTIATE_TEST_SUITE_P(Ratios, Scale, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 100)); });

TEST(ScaleSmoothing, FieldPictureIsSmoothedNotPixelDoubled) {
    QTemporaryDir images;
    // Red rises by 16 from column to column.
    writeFile(images.filePath("campo 8_2.bmp"),
              bmpBytes(987, 353, 24, false, [](int x, int) { return uint32_t(((x * 16) & 0xFF) << 16 | 0x5A); }));
    Window f(images.path());
    f->presenter().setDisplayScale(2);
    f->TimerScroll_Timer();
    const QImage& view = f->Pc0->client()->canvas();
    // Doubled pixels would keep every red a multiple of 16; smoothing puts values between.
    int between = 0;
    for (int x = 200; x < 400; ++x) between += qRed(view.pixel(x, 100)) % 16 != 0;
    EXPECT_GT(between, 50);
}

TEST(ScaleChange, RotorViewAtRestIsDrawnAgainFromTheFieldPicture) {
    Window resting(buildDir());
    resting->state.ScrollPos = 300;
    resting->TimerScroll_Timer();
    resting->presenter().setDisplayScale(1.5);
    Window fresh(buildDir());
    fresh->presenter().setDisplayScale(1.5);
    fresh->state.ScrollPos = 300;
    fresh->TimerScroll_Timer();
    EXPECT_EQ(resting->Pc0->client()->canvas(), fresh->Pc0->client()->canvas())
        << "as sharp as a tick at the new scale, not the old picture stretched";
}

TEST(Zoom, KeysStepThroughTheZoomsTheScreenHoldsAndHandlersStayInLayoutUnits) {
    Window w(buildDir());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    ASSERT_EQ(w->screen()->availableGeometry().size(), QSize(3840, 2160)) << "run with offscreen_large.json";
    for (int z : {125, 150, 175, 200, 250, 300, 300}) {
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(w->presenter().zoom(), z);
    }
    EXPECT_EQ(w->size(), QSize(3003, 2004));
    QTest::keyClick(w.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w->presenter().zoom(), 250);
    EXPECT_EQ(w->size(), QSize(2503, 1670));
    EXPECT_EQ(w->client->geometry(), QRect(0, 0, 2503, 1670));

    // Clicks, Tab and Space reach the same handlers at the scaled places.
    QTest::mouseClick(w->Opt4, Qt::LeftButton, {}, w->Opt4->rect().center());
    EXPECT_EQ(w->state.WindingMode, 4);
    w->Opt4->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(w->state.WindingMode, 5);
    EXPECT_EQ(w->Pc7->left(), 136.0f) << "the logic reads layout pixels";

    QTest::keyClick(w.form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w->presenter().zoom(), 100);
    EXPECT_EQ(w->size(), QSize(1001, 668));

    // At a display scale of 2 the screen holds no more than 150 %.
    w->presenter().setDisplayScale(2);
    for (int z : {125, 150, 150}) {
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(w->presenter().zoom(), z);
    }
    // At 4 not even 100 %: the window takes the screen's room and the scene fits it.
    w->presenter().setDisplayScale(4);
    EXPECT_EQ(w->presenter().zoom(), 100);
    EXPECT_LE(w->height(), 2160);
    EXPECT_EQ(w->client->height(), w->height());
    w->presenter().setDisplayScale(1);

    const double fit = 2160.0 / 668;
    const QSize scene(dev(1001, fit), 2160);
    w->presenter().setFullScreen(true);
    settle();
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), QRect(0, 0, 3840, 2160));
    EXPECT_EQ(w->client->geometry(), QRect((3840 - scene.width()) / 2, 0, scene.width(), scene.height())) << "centred";
    QTest::keyClick(w.form.get(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->size(), QSize(1001, 668));
    QTest::keyClick(w.form.get(), Qt::Key_F11);
    settle();
    EXPECT_TRUE(w->isFullScreen());
    QTest::keyClick(w.form.get(), Qt::Key_F11);
    settle();
    EXPECT_FALSE(w->isFullScreen());
}

}  // namespace
