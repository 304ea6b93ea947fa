// SPDX-License-Identifier: MIT
// The keys on the real program: choose a winding, speed up, hold, step, and
// open and close the key help and the context menu.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"); }

// Waits until what the window shows in r is, or is not, the picture given.
bool waitFor(const RunningProgram& app, const QRect& r, const QImage& picture, bool same, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    do {
        if ((app.grab().copy(r) == picture) == same) return true;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

TEST(KeysX11, ChooseSpeedHoldStepAndThePanels) {
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunningProgram app(x, program());
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    app.click(900, 40);  // the keys go to the window under the pointer
    const QRect scope(137, 449, 497, 215);
    // A point of the oscilloscope's screen above the axis, where no trace passes at rest.
    ASSERT_NE(app.grab().pixel(600, 480) & 0xFFFFFF, 0xFFFFC0u) << "no oscilloscope in the conductor mode";
    app.key(QStringLiteral("5"));
    const QDeadlineTimer shown(5000);
    while ((app.grab().pixel(600, 480) & 0xFFFFFF) != 0xFFFFC0u && !shown.hasExpired()) QThread::msleep(100);
    EXPECT_EQ(app.grab().pixel(600, 480) & 0xFFFFFF, 0xFFFFC0u) << "5 chose Trifase";
    for (int i = 0; i < 5; ++i) app.key(QStringLiteral("plus"));
    QThread::msleep(500);
    app.key(QStringLiteral("p"));
    QThread::msleep(300);
    // Held: the screen stands still, and each step moves it on.
    const QImage held = app.grab();
    QThread::msleep(400);
    EXPECT_TRUE(app.grab() == held) << "P held the animation";
    app.key(QStringLiteral("period"));
    EXPECT_TRUE(waitFor(app, scope, held.copy(scope), false)) << ". stepped the oscilloscope";
    const QImage stepped = app.grab();
    const QRect whole(QPoint(0, 0), stepped.size());
    QThread::msleep(300);
    EXPECT_TRUE(app.grab() == stepped) << "still held after the step";

    for (const char* key : {"F1", "Menu", "shift+F10"}) {
        SCOPED_TRACE(key);
        app.key(QString::fromLatin1(key));
        EXPECT_TRUE(waitFor(app, whole, stepped, false)) << "a panel opened";
        app.key(QStringLiteral("Escape"));
        EXPECT_TRUE(waitFor(app, whole, stepped, true)) << "Escape closed it";
    }
    EXPECT_EQ(app.close(), 0) << app.output().toStdString();
}

}  // namespace
