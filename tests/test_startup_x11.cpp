// SPDX-License-Identifier: MIT
// Start-up where the desktop around the program misbehaves: a session bus
// that never answers, a qt.conf beside the program.
#include "xsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"); }

// A socket that takes connections (the kernel completes them) and never says a word.
class SilentBus {
public:
    explicit SilentBus(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path)) return;
        std::copy(name.begin(), name.end(), address.sun_path);
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 &&
            (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 64) != 0)) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~SilentBus() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

TEST(Startup, ASessionBusThatNeverAnswersDelaysNoWindow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bus"));
    SilentBus bus(path);
    ASSERT_TRUE(bus.ok());
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunningProgram app(x, program(),
                       {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + path,
                        QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    // Generous for a loaded machine; a stuck bridge waits far longer.
    ASSERT_TRUE(app.waitForWindow(20000)) << app.output().toStdString();
    const QString out = app.output();
    EXPECT_EQ(out.count(QStringLiteral("il bus di sessione non risponde")), 1) << out.toStdString();
    EXPECT_EQ(app.close(), 0) << app.output().toStdString();
}

// Xvfb as xvfb-run starts it resets when its last client leaves: the
// program's own display check must not be that client, or Qt, connecting in
// that moment, finds no display and aborts.
TEST(Startup, AServerThatResetsWhenItsLastClientLeavesStillGetsTheWindow) {
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        XServer x(1280, 800, /*resets=*/true);
        ASSERT_TRUE(x.ok()) << "Xvfb did not start";
        QThread::msleep(800);  // the reset our own probe caused is over
        QProcess app;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), x.display());
        e.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        e.remove(QStringLiteral("QT_QPA_PLATFORM"));
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        app.setProcessEnvironment(e);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(program(), {QStringLiteral("--palette"), QStringLiteral("projector")});
        ASSERT_TRUE(app.waitForStarted(10000));
        // Nobody else connects: the program alone decides whether the server resets.
        EXPECT_FALSE(app.waitForFinished(4000)) << app.readAll().toStdString();
        app.kill();
        app.waitForFinished(5000);
    }
}

struct Conf {
    const char* name;
    QString plugins;  // the qt.conf's Plugins path
    bool starts;
};

TEST(Startup, AQtConfBesideTheProgramIsWhereThePluginsAreLookedFor) {
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const Conf cases[] = {
        {"missing plugins", QStringLiteral("/nonexistent/velmorin-plugins"), false},
        {"the real plugins", QLibraryInfo::path(QLibraryInfo::PluginsPath), true},
    };
    for (const Conf& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("velmorin"));
        ASSERT_TRUE(QFile::copy(program(), copy));
        QFile conf(dir.filePath(QStringLiteral("qt.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPlugins=" + QFile::encodeName(c.plugins) + "\n");
        conf.close();
        RunningProgram app(x, copy,
                           {QStringLiteral("QT_PLUGIN_PATH="), QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=")});
        if (c.starts) {
            ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
            EXPECT_EQ(app.close(), 0) << app.output().toStdString();
            continue;
        }
        const int code = app.close(60000);
        const QString out = app.output();
        EXPECT_EQ(code, 1) << "no abort: " << out.toStdString();
        EXPECT_EQ(out.count(QLatin1Char('\n')), 1) << out.toStdString();
        EXPECT_TRUE(out.startsWith(QStringLiteral("velmorin: "))) << out.toStdString();
    }
}

}  // namespace
