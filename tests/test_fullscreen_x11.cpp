// SPDX-License-Identifier: MIT
// The real program started full screen on a 1920 x 1080 display without a
// window manager: the scene fills the screen's height and answers clicks at
// its scaled places and keys.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kScale = double(kHeight) / 668;  // the height limits
const int kSceneWidth = int(std::floor(1001 * kScale + 0.5));
const int kLeft = (kWidth - kSceneWidth) / 2;

// A layout point of the window on the screen.
QPoint at(double x, double y) { return {kLeft + int(std::floor(x * kScale + 0.5)), int(std::floor(y * kScale + 0.5))}; }

QRgb rgb(const QImage& shot, QPoint p) { return shot.pixel(p) & 0xFFFFFF; }

// Pixels of the pure phase colours along a row of the rotor view.
struct Phases {
    int red = 0, green = 0, blue = 0;
};
Phases phasesAlong(const QImage& shot, int y) {
    Phases p;
    for (int x = at(8, 0).x(); x < at(995, 0).x(); ++x) {
        const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
        p.red += c == 0xFF0000;
        p.green += c == 0x00FF00;
        p.blue += c == 0x0000FF;
    }
    return p;
}

TEST(FullScreen, SceneFillsTheScreensHeightAndTrifaseShowsTheThreePhaseCoils) {
    XServer server(kWidth, kHeight);
    ASSERT_TRUE(server.ok());
    RunningProgram app(server, QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"), {},
                       {QStringLiteral("--fullscreen")});
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    EXPECT_EQ(app.geometry(), QRect(0, 0, kWidth, kHeight));

    QImage shot = app.grab();
    ASSERT_EQ(shot.size(), QSize(kWidth, kHeight));
    // The mode frame's grey reaches layout row 656, the rotor view's last grey rows lie at 420.
    EXPECT_EQ(rgb(shot, at(12, 655)), 0x808080u);
    EXPECT_EQ(rgb(shot, at(12, 655) + QPoint(0, 14)), rgb(shot, QPoint(kLeft / 2, kHeight - 2)))
        << "below the frame the face colour, as in the margins";
    EXPECT_EQ(rgb(shot, at(990, 421)), 0xE0E0E0u);
    EXPECT_EQ(rgb(shot, at(12, 421)), 0xE0E0E0u);
    EXPECT_NE(rgb(shot, at(12, 421) - QPoint(kLeft / 2 + 4, 0)), 0xE0E0E0u) << "a margin left of the scene";

    const Phases before = phasesAlong(shot, at(0, 64 + 180).y());
    EXPECT_EQ(before.red + before.green + before.blue, 0) << "the conductor mode has no phase coils";

    app.click(at(68, 552).x(), at(68, 552).y());  // "Trifase"
    Phases p;
    const QDeadlineTimer deadline(10000);
    do {
        QThread::msleep(100);
        shot = app.grab();
        p = phasesAlong(shot, at(0, 64 + 180).y());
    } while ((p.red == 0 || p.green == 0 || p.blue == 0) && !deadline.hasExpired());
    EXPECT_GT(p.red, 0);
    EXPECT_GT(p.green, 0);
    EXPECT_GT(p.blue, 0);

    // Escape leaves full screen, F11 goes back; the pointer over the window gives it the keys.
    const auto waitFor = [&](const QSize& size) {
        const QDeadlineTimer until(5000);
        while (app.geometry().size() != size && !until.hasExpired()) QThread::msleep(50);
        return app.geometry().size();
    };
    app.key(QStringLiteral("Escape"));
    EXPECT_EQ(waitFor(QSize(1001, 668)), QSize(1001, 668));
    for (int round = 0; round < 2; ++round) {
        app.key(QStringLiteral("F11"));
        EXPECT_EQ(waitFor(QSize(kWidth, kHeight)), QSize(kWidth, kHeight));
        QThread::msleep(300);
        app.key(QStringLiteral("Escape"));
        EXPECT_EQ(waitFor(QSize(1001, 668)), QSize(1001, 668));
    }
    EXPECT_EQ(app.close(), 0);
}

}  // namespace
