// SPDX-License-Identifier: MIT
// The real program in a real X server.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"); }

TEST(RealWindow, OpensCentredAtItsSizeShowsTheFieldAndClosesCleanly) {
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunningProgram app(x, program());
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    const QRect g = app.geometry();
    EXPECT_EQ(g.size(), QSize(1001, 668));
    EXPECT_NEAR(g.center().x(), 640, 1);
    EXPECT_NEAR(g.center().y(), 400, 1);
    EXPECT_TRUE(app.title().trimmed().isEmpty()) << app.title().toStdString();
    // The rotor view shows the computed field, not its grey background.
    auto greyColumns = [&app] {
        const QImage shot = app.grab();
        int grey = 0;
        for (int x0 = 20; x0 < 990; x0 += 10)
            grey += shot.isNull() || (shot.pixel(x0, 64 + 300) & 0xFFFFFF) == 0xE0E0E0;
        return grey;
    };
    const QDeadlineTimer deadline(10000);
    int grey = greyColumns();
    while (grey >= 5 && !deadline.hasExpired()) {
        QThread::msleep(100);
        grey = greyColumns();
    }
    EXPECT_LT(grey, 5);
    EXPECT_EQ(app.close(), 0) << app.output().toStdString();
}

// A fresh X server has no clipboard or selection owner: Qt's text control
// used to crash on the empty source it then gets.
TEST(RealWindow, PastingFromAnEmptyClipboardOrSelectionLeavesTheProgramRunning) {
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunningProgram app(x, program());
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    const QPoint monofase(68, 456 + 24 * 2), hold(732, 560), box(870, 600);
    app.click(monofase.x(), monofase.y());
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "Hold set" : "running");
        if (held) app.click(hold.x(), hold.y());
        app.click(box.x(), box.y());
        app.key(QStringLiteral("ctrl+v"));
        ASSERT_TRUE(app.running()) << "Ctrl+V\n" << app.output().toStdString();
        app.key(QStringLiteral("shift+Insert"));
        ASSERT_TRUE(app.running()) << "Shift+Insert\n" << app.output().toStdString();
        app.click(box.x(), box.y(), 2);
        ASSERT_TRUE(app.running()) << "middle click\n" << app.output().toStdString();
    }
    EXPECT_EQ(app.close(), 0) << app.output().toStdString();
}

// Without a window manager any client may size any window: the phasor view
// keeps its own size, as the main window keeps within the desktop, rather
// than a backing image of 32767 x 32767 pixels.
TEST(RealWindow, ThePhasorViewKeepsItsSizeWhenAnotherClientResizesIt) {
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunningProgram app(x, program());
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    app.click(500, 40);
    const QString title = QStringLiteral("Diagramma dei fasori");
    app.key(QStringLiteral("v"));
    ASSERT_TRUE(app.waitForTitle(title));
    const QDeadlineTimer placed(5000);
    while (app.frameGeometryOf(title).isEmpty() && !placed.hasExpired()) QThread::msleep(50);
    const QRect own = app.frameGeometryOf(title);
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(own)) << own.x() << "," << own.y();
    app.resizeWindow(title, QSize(32767, 32767));
    const QDeadlineTimer deadline(kSettleMs);
    QSize now;
    do {
        QThread::msleep(100);
        now = app.frameGeometryOf(title).size();
    } while (now != own.size() && !deadline.hasExpired());
    EXPECT_EQ(now, own.size());
    EXPECT_TRUE(app.running());
    EXPECT_LT(residentKiB(app.pid()), 512 * 1024) << "no backing image of 4 GB";
    EXPECT_EQ(app.close(), 0) << app.output().toStdString();
}

}  // namespace
