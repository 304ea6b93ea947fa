// SPDX-License-Identifier: MIT
// The real program on Wayland. weston, the reference compositor, runs on a
// private Xvfb display through its X11 backend, which hands that display's
// keyboard and pointer on to its clients (its headless backend takes no
// input); the program is its Wayland client, with no X display of its own.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr QRgb kBackground = 0x204060;  // the compositor's, set in its configuration
constexpr QRgb kScopeScreen = 0xFFFFC0;
constexpr int kWidth = 1920, kHeight = 1080;

// weston on a private X display (x), or on its headless backend (no x): that
// one has no input, and takes screenshots for weston-screenshooter only in
// its debug mode.
class Weston {
public:
    Weston(const XServer* x, const QString& runtime) : socket_(QStringLiteral("velmorin-test")) {
        QFile ini(runtime + QStringLiteral("/weston.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(
                "[core]\nidle-time=0\n[shell]\nbackground-color=0xff204060\npanel-position=none\n"
                "locking=false\nanimation=none\nstartup-animation=none\n");
        ini.close();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        if (x) e.insert(QStringLiteral("DISPLAY"), x->display());
        else e.remove(QStringLiteral("DISPLAY"));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        weston_.setProcessEnvironment(e);
        weston_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{
            x ? QStringLiteral("--backend=x11-backend.so") : QStringLiteral("--backend=headless-backend.so"),
            QStringLiteral("--use-pixman"),
            QStringLiteral("--width=%1").arg(kWidth),
            QStringLiteral("--height=%1").arg(kHeight),
            QStringLiteral("--socket=") + socket_,
            QStringLiteral("--config=") + ini.fileName()};
        if (!x) args << QStringLiteral("--debug");
        weston_.start(QStringLiteral("weston"), args);
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && weston_.state() != QProcess::NotRunning &&
               !QFile::exists(runtime + QLatin1Char('/') + socket_))
            QThread::msleep(50);
        ok_ = QFile::exists(runtime + QLatin1Char('/') + socket_);
    }
    ~Weston() {
        weston_.terminate();
        if (!weston_.waitForFinished(5000)) weston_.kill();
        weston_.waitForFinished(3000);
    }
    bool ok() const { return ok_; }
    const QString& socket() const { return socket_; }

private:
    QProcess weston_;
    QString socket_;
    bool ok_ = false;
};

// The program's environment: a Wayland session of weston's alone, with no X
// display and no desktop's settings.
QProcessEnvironment waylandSession(const Weston& weston, const QString& runtime, const QString& home) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"})
        e.remove(QLatin1String(v));
    e.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.socket());
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    e.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    e.insert(QStringLiteral("HOME"), home);
    return e;
}

// Where pixels of a colour lie on the screen.
QRect boundsOf(const QImage& shot, QRgb colour) {
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if ((shot.pixel(x, y) & 0xFFFFFF) == colour) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether some row holds a run of the scope's screen colour as wide as width
// (give or take 3 px; gaps of the dotted graticule bridged). A compositor may
// leave what a full-screen surface showed on its output for a while; the
// scene at its own scale is told apart by its width.
bool scopeOfWidth(const QImage& shot, int width) {
    for (int y = 0; y < shot.height(); y += 3) {
        int run = 0, gap = 0;
        for (int x = 0; x < shot.width(); ++x) {
            if ((shot.pixel(x, y) & 0xFFFFFF) == kScopeScreen) {
                run += gap + 1;
                gap = 0;
            } else if (run > 0 && gap < 3) {
                ++gap;
            } else {
                if (std::abs(run - width) <= 3) return true;
                run = gap = 0;
            }
        }
        if (std::abs(run - width) <= 3) return true;
    }
    return false;
}

// What the program shows: everything that is not the compositor's background.
QRect programOn(const QImage& shot) {
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            if ((shot.pixel(x, y) & 0xFFFFFF) != kBackground) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The share of pure black pixels in a part of the screen.
double blackIn(const QImage& shot, const QRect& r) {
    int black = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3, ++all) black += (shot.pixel(x, y) & 0xFFFFFF) == 0;
    return all ? double(black) / all : 1;
}

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) GTEST_SKIP() << "weston missing";
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(runtime.isValid() && home.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        weston = std::make_unique<Weston>(&x, runtime.path());
        ASSERT_TRUE(weston->ok()) << "weston did not start";
        program.setProcessEnvironment(waylandSession(*weston, runtime.path(), home.path()));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"));
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    QImage shot() const { return grabScreen(x.display()); }
    // Waits until what the screen shows passes the check.
    bool waitUntil(const std::function<bool(const QImage&)>& check, int ms = 15000) const {
        const QDeadlineTimer deadline(ms);
        do {
            if (check(shot())) return true;
            QThread::msleep(100);
        } while (!deadline.hasExpired() && program.state() == QProcess::Running);
        return false;
    }
    void key(const QString& k) const { sendKeys(x.display(), {QStringLiteral("key"), k}); }

    // The window shown, focused by a click and in Trifase; the oscilloscope's screen.
    QRect startInTrifase() {
        QRect window;
        if (!waitUntil([&](const QImage& s) { return (window = programOn(s)).width() > 900; })) return {};
        // The compositor gives the keys to the window the pointer clicks; a window
        // that has just appeared may not take the first click yet. "5" again is harmless.
        for (int attempt = 0; attempt < 5; ++attempt) {
            sendKeys(x.display(), {QStringLiteral("mousemove"), QString::number(window.center().x()),
                                   QString::number(window.center().y()), QStringLiteral("click"), QStringLiteral("1")});
            key(QStringLiteral("5"));
            if (waitUntil([](const QImage& s) { return !boundsOf(s, kScopeScreen).isEmpty(); }, 3000))
                return boundsOf(shot(), kScopeScreen);
        }
        return {};
    }

    XServer x{kWidth, kHeight};
    QTemporaryDir runtime, home;
    std::unique_ptr<Weston> weston;
    QProcess program;
};

TEST_F(OnWayland, StartsTakesKeysGoesFullScreenAndExportsByKeys) {
    const QRect scope = startInTrifase();
    ASSERT_FALSE(scope.isEmpty()) << "the window, then 5 chose Trifase: " << program.readAll().toStdString();
    ASSERT_TRUE(scopeOfWidth(shot(), scope.width() + 1)) << scope.width();

    key(QStringLiteral("F11"));
    EXPECT_TRUE(waitUntil([&](const QImage& s) { return boundsOf(s, kScopeScreen).width() > scope.width() * 3 / 2; }))
        << "full screen: the scene at the screen's height";

    // The traces exported through the save dialog, by keys alone.
    const QImage before = shot();
    key(QStringLiteral("ctrl+e"));
    const QDeadlineTimer dialog(15000);
    while (programOn(shot()) == programOn(before) && !dialog.hasExpired()) QThread::msleep(100);
    QThread::msleep(500);
    key(QStringLiteral("Return"));
    const QDeadlineTimer saved(15000);
    QStringList csv;
    while ((csv = QDir(home.path()).entryList({QStringLiteral("*.csv")}, QDir::Files)).isEmpty() && !saved.hasExpired())
        QThread::msleep(100);
    ASSERT_EQ(csv.size(), 1) << program.readAll().toStdString();
    QFile f(home.filePath(csv[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte order mark";
    EXPECT_TRUE(text.contains("L1")) << text.left(200).toStdString();

    EXPECT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
}

// The key help opened and closed in full screen hands the keys back, and the
// full-screen window is painted whole: with Qt's own decorations, a size set
// beside the compositor's full-screen state left the rotor view and the
// description box black.
TEST_F(OnWayland, InFullScreenThePictureIsWholeTheKeyHelpHandsTheKeysBackAndEscapeBringsTheWindowBack) {
    const QRect scope = startInTrifase();
    ASSERT_FALSE(scope.isEmpty()) << "the window, then 5 chose Trifase: " << program.readAll().toStdString();
    ASSERT_TRUE(scopeOfWidth(shot(), scope.width() + 1)) << scope.width();

    key(QStringLiteral("F11"));
    ASSERT_TRUE(waitUntil([&](const QImage& s) { return boundsOf(s, kScopeScreen).width() > scope.width() * 3 / 2; }))
        << "full screen: the scene at the screen's height";
    if (qEnvironmentVariableIsSet("VELMORIN_WAYLAND_SHOT")) shot().save(qEnvironmentVariable("VELMORIN_WAYLAND_SHOT"));
    const QRect rotor(0, 0, kWidth, boundsOf(shot(), kScopeScreen).top() - 40);
    EXPECT_TRUE(waitUntil([&](const QImage& s) { return blackIn(s, rotor) < 0.25 && blackIn(s, s.rect()) < 0.2; }))
        << "the rotor view and the description box painted in full screen: " << blackIn(shot(), rotor)
        << " of the rotor black";

    // The key help opened and closed in full screen hands the keys back: "+" moves the rotor.
    const QImage before = shot();
    key(QStringLiteral("F1"));
    ASSERT_TRUE(waitUntil([&](const QImage& s) { return s.copy(rotor) != before.copy(rotor); })) << "the key help";
    const QImage withHelp = shot();
    key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&](const QImage& s) { return s.copy(rotor) != withHelp.copy(rotor); }))
        << "the key help closed";
    const QImage still = shot();
    EXPECT_TRUE(waitUntil([&](const QImage&) { return true; }, 0));
    key(QStringLiteral("plus"));
    EXPECT_TRUE(waitUntil([&](const QImage& s) { return s.copy(rotor) != still.copy(rotor); }))
        << "+ reached the window: the rotor turns";
    key(QStringLiteral("minus"));

    key(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([&](const QImage& s) { return scopeOfWidth(s, scope.width() + 1); }))
        << "back at its size and scale, the scope's screen " << scope.width() + 1 << " px wide again";
}

// A dialog closed hands the keys back: the save dialog, then F11 takes the
// window to full screen. In full screen it does not always under weston 10: it
// offers no activation protocol for Qt to ask with, and when a dialog goes it
// gives the keys only to a window of its normal layer, which a full-screen
// window is not (run the second test with --gtest_also_run_disabled_tests).
class AfterTheSaveDialog : public OnWayland, public ::testing::WithParamInterface<bool> {};

TEST_P(AfterTheSaveDialog, TheKeysComeBackToTheWindow) {
    const bool fromFullScreen = GetParam();
    const QRect scope = startInTrifase();
    ASSERT_FALSE(scope.isEmpty()) << "the window, then 5 chose Trifase: " << program.readAll().toStdString();
    if (fromFullScreen) {
        key(QStringLiteral("F11"));
        ASSERT_TRUE(
            waitUntil([&](const QImage& s) { return boundsOf(s, kScopeScreen).width() > scope.width() * 3 / 2; }));
    }
    const QImage before = shot();
    const QRect rotor(0, 0, kWidth, boundsOf(before, kScopeScreen).top() - 40);
    key(QStringLiteral("ctrl+e"));
    ASSERT_TRUE(waitUntil([&](const QImage& s) { return s.copy(rotor) != before.copy(rotor); })) << "the save dialog";
    QThread::msleep(500);
    key(QStringLiteral("Return"));
    const QDeadlineTimer saved(15000);
    while (QDir(home.path()).entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty() && !saved.hasExpired())
        QThread::msleep(100);
    // The dialog gone: the still rotor as it was.
    ASSERT_TRUE(waitUntil([&](const QImage& s) { return s.copy(rotor) == before.copy(rotor); })) << "the dialog gone";
    key(QStringLiteral("F11"));
    if (fromFullScreen)
        EXPECT_TRUE(waitUntil([&](const QImage& s) { return scopeOfWidth(s, scope.width() + 1); }))
            << "F11 left full screen: the scope's screen " << scope.width() + 1 << " px wide again";
    else
        EXPECT_TRUE(waitUntil([&](const QImage& s) {
            return boundsOf(s, kScopeScreen).width() > scope.width() * 3 / 2;
        })) << "F11 went to full screen";
}

INSTANTIATE_TEST_SUITE_P(Windowed, AfterTheSaveDialog, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(DISABLED_FullScreen, AfterTheSaveDialog, ::testing::Values(true));

// Under weston's headless backend, the compositor of a session with no
// screen: the program starts, draws its scene, and starts in full screen
// over the whole output, painted whole. Keys cannot be sent there; the
// tests above take them through the X11 backend.
struct HeadlessCase {
    const char* name;
    QStringList args;
    bool fullScreen;
};

class OnHeadlessWeston : public ::testing::TestWithParam<HeadlessCase> {
protected:
    void SetUp() override {
        for (const char* tool : {"weston", "weston-screenshooter"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) GTEST_SKIP() << tool << " missing";
        ASSERT_TRUE(runtime.isValid() && home.isValid() && shots.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        weston = std::make_unique<Weston>(nullptr, runtime.path());
        ASSERT_TRUE(weston->ok()) << "weston did not start";
        env = waylandSession(*weston, runtime.path(), home.path());
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    // The output as weston-screenshooter writes it.
    QImage shot() {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.setWorkingDirectory(shots.path());
        tool.start(QStringLiteral("weston-screenshooter"), {});
        if (!tool.waitForFinished(kSettleMs)) tool.kill();
        QDir dir(shots.path());
        QImage image;
        for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            image.load(dir.filePath(name));
            dir.remove(name);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir runtime, home, shots;
    QProcessEnvironment env;
    std::unique_ptr<Weston> weston;
    QProcess program;
};

TEST_P(OnHeadlessWeston, TheSceneIsDrawnWhole) {
    const HeadlessCase& c = GetParam();
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"), c.args);
    ASSERT_TRUE(program.waitForStarted(10000));

    // The window, drawn: its rotor view, a strip of many colours, at least 980 px wide.
    QImage s;
    QRect window;
    const QDeadlineTimer deadline(kSettleMs);
    do {
        QThread::msleep(200);
        s = shot();
        window = s.isNull() ? QRect() : programOn(s);
    } while ((window.width() < 980 || blackIn(s, window) > 0.2) && !deadline.hasExpired() &&
             program.state() == QProcess::Running);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
    ASSERT_FALSE(s.isNull()) << "weston-screenshooter gave no picture";
    EXPECT_GE(window.width(), 980) << "the window on the output";
    EXPECT_LT(blackIn(s, window), 0.2) << "painted whole";
    QSet<QRgb> colours;
    const int y = window.top() + window.height() / 4;
    for (int x = window.left(); x <= window.right(); x += 2) colours.insert(s.pixel(x, y) & 0xFFFFFF);
    EXPECT_GE(colours.size(), 20) << "the field picture across the rotor view";
    if (c.fullScreen)  // sampled every 4 px
        EXPECT_TRUE(window.topLeft() == QPoint(0, 0) && window.width() > kWidth - 4 && window.height() > kHeight - 4)
            << "the whole output";
    else EXPECT_LT(window.width(), kWidth) << "a window, not the whole output";
}

INSTANTIATE_TEST_SUITE_P(Headless, OnHeadlessWeston,
                         ::testing::Values(HeadlessCase{"Windowed", {}, false},
                                           HeadlessCase{"FullScreen", {QStringLiteral("--fullscreen")}, true},
                                           HeadlessCase{"FullScreenInGerman",
                                                        {QStringLiteral("--fullscreen"), QStringLiteral("--language"),
                                                         QStringLiteral("de")},
                                                        true}),
                         [](const ::testing::TestParamInfo<HeadlessCase>& i) { return std::string(i.param.name); });

}  // namespace
