// SPDX-License-Identifier: MIT
// The window on a 640 x 480 screen, given sizes from 1 x 1 to far beyond the
// screen: the scene's factor, the canvases' memory and the traces held.
#include "app/scale_math.h"
#include "support.h"

#include <QScreen>
#include <QWindow>

namespace {

// The screen size set by offscreen_small.json; SetUp stops the test if the platform reports a
// different size.
constexpr QSize kScreen(640, 480);

class Bounds : public ::testing::Test {
protected:
    // The window is shown at display scale 1 and centred, then exposed before any resize, so each
    // test starts from its normal size.
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), kScreen)
            << "run with offscreen_small.json";
        w->presenter().setDisplayScale(1);
        w->presenter().showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    }
    // As a window system without a window manager does: any size goes through.
    void systemResize(QSize size) {
        w->windowHandle()->resize(size);
        settle();
        QCoreApplication::sendPostedEvents();
    }
    QTemporaryDir dir;
    Window w{buildDir()};
};

TEST_F(Bounds, TracesUnderHoldSurviveAShrinkAndRestore) {
    w->Opt4_Click();
    w->state.Speed = 10;
    Ticks(*w.form).scope(400);
    QTest::mouseClick(w->ChH, Qt::LeftButton);
    ASSERT_TRUE(w->ChH->isChecked());
    const QSize normal = w->size();
    const QImage before = grabClient(w->Pc7);
    for (QSize s : {QSize(400, 300), QSize(1, 1), normal}) {
        systemResize(s);
        ASSERT_EQ(w->size(), s);
        // The scope canvas follows the scene's share of the width, 560 of 1001, plus one, with at
        // least 1. At 400 wide: 400 * 560 / 1001 = 223, plus 1 gives 224.
        EXPECT_LE(w->Pc7->client()->canvas().width(), std::max(1, s.width() * 560 / 1001 + 1));
    }
    // The held traces must come back pixel for pixel after the shrink to 1 x 1.
    EXPECT_EQ(grabClient(w->Pc7), before);
}

// Bytes of every canvas picture and scaled field picture the scene holds.
qint64 canvasBytes(Form1* form) {
    qint64 bytes = 0;
    std::vector<Panel*> canvases{form->Pc0, form->Pc7, form->Pc3, form->Pc4};
    for (int i = 0; i < 60; ++i) canvases.push_back(form->Pc(i));
    for (Panel* p : canvases)
        if (p->client()->isCanvas()) bytes += p->client()->canvas().sizeInBytes();
    if (const QImage* field = form->fieldSurfaces().get(form->state.FieldDC))
        bytes += form->Pc0->client()->scaledPicture(*field).sizeInBytes();
    return bytes;
}

TEST_F(Bounds, AnySizeTheWindowIsGivenKeepsItWithinTheScreenAndTheCanvasesWithinTheBudget) {
    // One timer tick draws the canvases, so normalBytes measures a drawn scene.
    w->TimerScroll_Timer();
    const QSize normal = w->size();
    const qint64 normalBytes = canvasBytes(w.form.get());
    // The window's least size is the scene fitted to the screen less the frame.
    const QMargins m = w->windowHandle()->frameMargins();
    const QSize room = kScreen - QSize(m.left() + m.right(), m.top() + m.bottom());
    const double fit = std::min(room.width() / 1001.0, room.height() / 668.0);
    // This is 1001 x 668 scaled to fit and rounded half up. With no frame margins, fit = min(640 /
    // 1001, 480 / 668) ≈ 0.6394, giving 640 x 427.
    const QSize least(int(std::floor(1001 * fit + 0.5)), int(std::floor(668 * fit + 0.5)));
    const struct {
        QSize given, kept;
    } cases[] = {
        {QSize(1, 1), QSize(1, 1)},
        {QSize(32767, 32767), kScreen},
        {QSize(100000, 300), QSize(kScreen.width(), least.height())},
        {QSize(300, 32767), QSize(least.width(), kScreen.height())},
        {normal, normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.given.width()).arg(c.given.height()).toStdString());
        systemResize(c.given);
        w->TimerScroll_Timer();
        EXPECT_EQ(w->size(), c.kept);
        const QRect scene = w->client->geometry();
        EXPECT_TRUE(w->rect().contains(scene)) << "the scene lies inside the window";
        EXPECT_LE(w->client->scale(), kMaxSceneFactor);
        EXPECT_LE(largestCanvasBytes(w->client->scale(), 1), kCanvasBudgetBytes);
        // An oversized request may briefly hold more, but never more than three times the normal
        // bytes.
        EXPECT_LE(canvasBytes(w.form.get()), 3 * normalBytes) << "nothing held for a size no longer shown";
    }
    // Back at the normal size, exactly the normal bytes remain.
    EXPECT_EQ(canvasBytes(w.form.get()), normalBytes);
}

TEST_F(Bounds, LeavingFullScreenFitsTheWindowToTheScreenAgain) {
    // Two rounds at each display scale, so the second F11 starts from a window already fitted
    // once.
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        w->presenter().setDisplayScale(scale);
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(w.form.get(), Qt::Key_F11);
            settle();
            EXPECT_EQ(w->geometry(), QRect(QPoint(0, 0), kScreen));
            QTest::keyClick(w.form.get(), Qt::Key_Escape);
            settle();
            EXPECT_FALSE(w->presenter().fullScreen());
            // 1001 x 668 brought to the screen's width, less the frame's.
            EXPECT_GE(w->width(), 620);
            EXPECT_LE(w->width() - w->client->width(), 1) << "the scene fills the window";
            EXPECT_LE(w->height() - w->client->height(), 1) << "the scene fills the window";
            const QRect area = w->screen()->availableGeometry();
            EXPECT_TRUE(area.contains(w->frameGeometry())) << "on the screen";
            EXPECT_TRUE(area.contains(QRect(w->client->mapToGlobal(QPoint(0, 0)), w->client->size())))
                << "the whole scene, header and mode buttons included";
        }
    }
}

}  // namespace
