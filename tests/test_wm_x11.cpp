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

// A window manager on the server's display, for as long as it lives.
class WindowManager {
public:
    explicit WindowManager(const XServer& server) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), server.display());
        wm_.setProcessEnvironment(e);
        wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        wm_.waitForStarted(5000);
        QThread::msleep(500);  // openbox takes the screen before the program maps its window
    }
    ~WindowManager() {
        wm_.kill();
        wm_.waitForFinished(3000);
    }
    bool running() const { return wm_.state() == QProcess::Running; }

private:
    QProcess wm_;
};

// The frame inside the screen, waited for within a bound: a window manager
// places and sizes the window a moment after the program asks.
bool frameSettlesInside(const RunningProgram& app, QRect screen, QRect* last) {
    const QDeadlineTimer deadline(8000);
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
    QThread::msleep(600);
    app.key(QStringLiteral("F11"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "after full screen and back: " << show(frame);

    app.key(QStringLiteral("ctrl+plus"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "after a zoom: " << show(frame);
    app.key(QStringLiteral("ctrl+0"));
    EXPECT_TRUE(frameSettlesInside(app, screen, &frame)) << "back at 100 %: " << show(frame);
    EXPECT_EQ(app.close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, UnderWindowManager,
                         ::testing::Values(Case{1920, 1080, "2", "100"}, Case{1920, 1080, "1.5", "100"},
                                           Case{1920, 1080, "1", "300"}, Case{1280, 800, "1", "100"},
                                           Case{1024, 640, "1", "100"}));

}  // namespace
