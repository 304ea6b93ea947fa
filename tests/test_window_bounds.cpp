// SPDX-License-Identifier: MIT
// The window on a 640 x 480 screen, given sizes from 1 x 1 to far beyond the
// screen: the scene's factor, the canvases' memory and the traces held.
#include "app/scale_math.h"
#include "support.h"

#include <QScreen>
#include <QWindow>

namespace {

constexpr QSize kScreen(640, 480);

class Bounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), kScreen)
            << "run with offscreen_small.json";
        w->setDisplayScale(1);
        w->showCentred();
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
    for (int i = 0; i < 400; ++i) {
        if (i % 5 == 0) w->TimerScroll_Timer();
        w->Tim_Timer();
    }
    QTest::mouseClick(w->ChH, Qt::LeftButton);
    ASSERT_TRUE(w->ChH->isChecked());
    const QSize normal = w->size();
    const QImage before = grabClient(w->Pc7);
    for (QSize s : {QSize(400, 300), QSize(1, 1), normal}) {
        systemResize(s);
        ASSERT_EQ(w->size(), s);
        EXPECT_LE(w->Pc7->client()->canvas().width(), std::max(1, s.width() * 560 / 1001 + 1));
    }
    EXPECT_EQ(grabClient(w->Pc7), before);
}

}  // namespace
