// SPDX-License-Identifier: MIT
// The real program under a window manager (openbox): the window and its frame
// stay on the screen at start, after full screen and back, and after a zoom,
// whatever the scale.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The frame inside the screen, waited for within a bound: a window manager
// places and sizes the window a moment after the program asks.
bool frameSettlesInside(const RunningProgram& app, QRect screen, QRect* last) {
    const QDeadlineTimer deadline(kSettleMs);
    while (!deadline.hasExpired()) {
        *last = app.frameGeometry();
        if (!app.frameExtents().isNull() && screen.contains(*last)) {
            QThread::msleep(400);  // and it stays there
            *last = app.frameGeometry();
            if (screen.contains(*last)) return true;
        }
        QThread::msleep(100);
    }
    return false;
}

// Waits for full screen: the client area is the whole screen.
bool coversTheScreen(const RunningProgram& app, QRect screen) {
    const QDeadlineTimer deadline(kSettleMs);
    while (app.geometry() != screen && !deadline.hasExpired()) QThread::msleep(50);
    return app.geometry() == screen;
}

std::string show(QRect r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

struct Case {
    int width, height;
    const char* scale;
    const char* zoom;
};

class UnderWindowManager : public ::testing::TestWithParam<Case> {};

TEST_P(UnderWindowManager, TheWholeFrameStaysOnTheScreen) {
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) GTEST_SKIP() << "openbox missing";
    const Case c = GetParam();
    XServer server(c.width, c.height);
    ASSERT_TRUE(server.ok());
    WindowManager wm(server);
    ASSERT_TRUE(wm.running());
    RunningProgram app(server, QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"),
                       {QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(c.scale)},
                       {QStringLiteral("--zoom"), QLatin1String(c.zoom)});
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    const QRect screen(0, 0, c.width, c.height);
    QRect frame;
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "at start: " << show(frame);

    app.key(QStringLiteral("F11"));
    EXPECT_TRUE(coversTheScreen(app, screen)) << "full screen: " << show(app.geometry());
    app.key(QStringLiteral("F11"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "after full screen and back: " << show(frame);

    app.key(QStringLiteral("ctrl+plus"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "after a zoom: " << show(frame);
    app.key(QStringLiteral("ctrl+0"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "back at 100 %: " << show(frame);
    EXPECT_EQ(app.close(), 0);
}

// The phasor view beside the window stays whole on the screen whatever the
// window does: opened beside it, after zooms, full screen and back.
TEST(PhasorViewUnderWindowManager, StaysOnTheScreenThroughZoomAndFullScreen) {
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) GTEST_SKIP() << "openbox missing";
    XServer server(1920, 1080);
    ASSERT_TRUE(server.ok());
    WindowManager wm(server);
    ASSERT_TRUE(wm.running());
    RunningProgram app(server, QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"));
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    const QRect screen(0, 0, 1920, 1080);
    QRect frame;
    ASSERT_TRUE(frameSettlesInside(app, screen, &frame));
    app.click(500, 40);
    const QString title = QStringLiteral("Diagramma dei fasori");
    app.key(QStringLiteral("v"));
    ASSERT_TRUE(app.waitForTitle(title));
    // Inside the screen, waited for within a bound: the window manager places it a moment later.
    const auto viewInside = [&](const char* when) {
        const QDeadlineTimer deadline(kSettleMs);
        QRect view;
        do {
            view = app.frameGeometryOf(title);
            if (!view.isEmpty() && screen.contains(view)) {
                QThread::msleep(300);
                view = app.frameGeometryOf(title);
                if (screen.contains(view)) return;
            }
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        ADD_FAILURE() << when << ": the view at " << show(view);
    };
    viewInside("opened");
    EXPECT_FALSE(app.frameGeometryOf(title).intersects(app.frameGeometry())) << "beside the window where there is room";
    for (const char* zoom : {"ctrl+plus", "ctrl+plus", "ctrl+plus"}) {
        app.key(QLatin1String(zoom));
        EXPECT_TRUE(frameSettlesInside(app, screen, &frame));
        viewInside(zoom);
    }
    app.key(QStringLiteral("F11"));
    EXPECT_TRUE(coversTheScreen(app, screen));
    viewInside("full screen");
    app.key(QStringLiteral("Escape"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame));
    viewInside("back from full screen");
    EXPECT_EQ(app.close(), 0);
}

// Full screen left with Esc, the view opened beside the window, then F11: the
// grown view moves back onto the screen.
TEST(PhasorViewUnderWindowManager, ReopenedAfterFullScreenMovesBackOnTheScreenWithF11) {
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) GTEST_SKIP() << "openbox missing";
    XServer server(1920, 1080);
    ASSERT_TRUE(server.ok());
    WindowManager wm(server);
    ASSERT_TRUE(wm.running());
    RunningProgram app(server, QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"));
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    const QRect screen(0, 0, 1920, 1080);
    QRect frame;
    ASSERT_TRUE(frameSettlesInside(app, screen, &frame));
    app.click(500, 40);
    const QString title = QStringLiteral("Diagramma dei fasori");
    const auto grownOnScreen = [&](const char* when) {
        EXPECT_TRUE(coversTheScreen(app, screen)) << when;
        const QDeadlineTimer deadline(8000);
        QRect view;
        do {
            QThread::msleep(300);
            view = app.frameGeometryOf(title);
        } while (!(screen.contains(view) && view.width() > 600) && !deadline.hasExpired());
        EXPECT_GT(view.width(), 600) << when << ", grown with the scene: " << show(view);
        EXPECT_TRUE(screen.contains(view)) << when << ": " << show(view);
    };
    // Full screen and back, then the view opened for the first time.
    app.key(QStringLiteral("F11"));
    EXPECT_TRUE(coversTheScreen(app, screen));
    app.key(QStringLiteral("Escape"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame));
    app.key(QStringLiteral("v"));
    ASSERT_TRUE(app.waitForTitle(title));
    QThread::msleep(500);
    app.key(QStringLiteral("F11"));
    grownOnScreen("opened after full screen");
    // Back, closed and opened again beside the window, then full screen once more.
    app.key(QStringLiteral("Escape"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame));
    app.key(QStringLiteral("v"));
    QThread::msleep(500);
    app.key(QStringLiteral("v"));
    ASSERT_TRUE(app.waitForTitle(title));
    QThread::msleep(500);
    app.key(QStringLiteral("F11"));
    grownOnScreen("reopened");
    EXPECT_EQ(app.close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, UnderWindowManager,
                         ::testing::Values(Case{1920, 1080, "2", "100"}, Case{1920, 1080, "1.5", "100"},
                                           Case{1920, 1080, "1", "300"}, Case{1280, 800, "1", "100"},
                                           Case{1024, 640, "1", "100"}));

}  // namespace
