// SPDX-License-Identifier: MIT
// Every panel and box the program opens is left by keys alone, whichever
// window opened it, with and without a window manager: "Informazioni", the
// key help, the save dialog and the message of a failed save.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"); }

const QString kAbout = QStringLiteral("Informazioni");
const QString kKeys = QStringLiteral("Tasti");
const QString kSave = QStringLiteral("Salva immagine");

class Dialogs : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.ok()) << "Xvfb did not start";
        if (GetParam()) {
            wm = std::make_unique<WindowManager>(x);
            ASSERT_TRUE(wm->running()) << "openbox did not start";
        }
        ASSERT_TRUE(home.isValid());
        app = std::make_unique<RunningProgram>(x, program(), QStringList{QStringLiteral("HOME=") + home.path()});
        ASSERT_TRUE(app->waitForWindow()) << app->output().toStdString();
        // Without a window manager the keys go to the window under the pointer.
        app->click(900, 40);
    }
    // Whether the three-phase winding's oscilloscope shows: a key reached the window.
    bool trifaseShown() const {
        const QDeadlineTimer deadline(kSettleMs);
        do {
            if ((app->grab().pixel(600, 480) & 0xFFFFFF) == 0xFFFFC0u) return true;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return false;
    }
    // Opens the context menu with key, waits for it, then works it with keys.
    void inTheMenu(const QString& key, const QStringList& keys) {
        const qsizetype before = app->windowTitles().size();
        app->key(key);
        const QDeadlineTimer deadline(kSettleMs);
        while (app->windowTitles().size() == before && !deadline.hasExpired()) QThread::msleep(50);
        for (const QString& k : keys) app->key(k);
    }
    void expectOnlyTheWindow() {
        EXPECT_EQ(app->windowTitles().size(), 1) << app->windowTitles().join(QLatin1Char('|')).toStdString();
    }

    XServer x{1280, 800};
    std::unique_ptr<WindowManager> wm;
    QTemporaryDir home;
    std::unique_ptr<RunningProgram> app;
};

// "Informazioni" opened from the main window and from the focused key help
// closes with each of the keys a box answers.
TEST_P(Dialogs, TheAboutBoxClosesByKeysFromTheWindowAndFromTheKeyHelp) {
    const struct {
        const char* from;
        const char* close;
    } cases[] = {
        {"window", "Escape"},   {"window", "Return"},   {"window", "space"},   {"window", "Tab Return"},
        {"key help", "Escape"}, {"key help", "Return"}, {"key help", "space"}, {"key help", "Tab space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ", " + c.close);
        const bool fromHelp = QByteArray(c.from) == "key help";
        if (fromHelp) {
            app->key(QStringLiteral("F1"));
            ASSERT_TRUE(app->waitForTitle(kKeys));
            ASSERT_TRUE(app->waitForFocus(kKeys)) << app->focusedTitle().toStdString();
        }
        inTheMenu(QStringLiteral("Menu"), {QStringLiteral("Up"), QStringLiteral("Return")});
        ASSERT_TRUE(app->waitForTitle(kAbout)) << app->windowTitles().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(app->waitForFocus(kAbout)) << app->focusedTitle().toStdString();
        for (const QString& key : QString::fromLatin1(c.close).split(QLatin1Char(' '))) app->key(key);
        EXPECT_TRUE(app->waitForTitle(kAbout, false)) << "left by keys";
        if (fromHelp) {
            app->key(QStringLiteral("Escape"));
            EXPECT_TRUE(app->waitForTitle(kKeys, false)) << "the key help takes its Escape again";
        }
        expectOnlyTheWindow();
    }
    // And the keys still reach the window.
    app->key(QStringLiteral("5"));
    EXPECT_TRUE(trifaseShown());
    EXPECT_EQ(app->close(), 0) << app->output().toStdString();
}

// The key help by its key and by the menu; the save dialog by its key, from
// the key help too; each closed with Escape, and the keys go on to the window.
TEST_P(Dialogs, TheKeyHelpAndTheSaveDialogCloseWithEscapeWhicheverWayTheyOpened) {
    struct Path {
        const char* name;
        std::function<void()> open;
        QString title;
    };
    const Path paths[] = {
        {"F1", [&] { app->key(QStringLiteral("F1")); }, kKeys},
        {"menu",
         [&] {
             inTheMenu(QStringLiteral("Menu"), {"Up", "Up", "Return"});
         },
         kKeys},
        {"Ctrl+S", [&] { app->key(QStringLiteral("ctrl+s")); }, kSave},
        {"menu",
         [&] {
             // "Flusso concatenato" is enabled in every winding: one more item before "Salva immagine…".
             inTheMenu(QStringLiteral("shift+F10"), {"Down", "Down", "Down", "Down", "Down", "Return"});
         },
         kSave},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        p.open();
        ASSERT_TRUE(app->waitForTitle(p.title)) << app->windowTitles().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(app->waitForFocus(p.title)) << app->focusedTitle().toStdString();
        app->key(QStringLiteral("Escape"));
        EXPECT_TRUE(app->waitForTitle(p.title, false));
        expectOnlyTheWindow();
    }
    // The save dialog opened from the focused key help.
    app->key(QStringLiteral("F1"));
    ASSERT_TRUE(app->waitForTitle(kKeys));
    ASSERT_TRUE(app->waitForFocus(kKeys)) << app->focusedTitle().toStdString();
    app->key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(app->waitForTitle(kSave));
    ASSERT_TRUE(app->waitForFocus(kSave)) << app->focusedTitle().toStdString();
    app->key(QStringLiteral("Escape"));
    EXPECT_TRUE(app->waitForTitle(kSave, false));
    app->key(QStringLiteral("Escape"));
    EXPECT_TRUE(app->waitForTitle(kKeys, false));
    app->key(QStringLiteral("5"));
    EXPECT_TRUE(trifaseShown());
    EXPECT_EQ(app->close(), 0) << app->output().toStdString();
}

// Return saves under the proposed name; a save that fails shows its message,
// which Return and Escape close.
TEST_P(Dialogs, TheSaveDialogSavesWithReturnAndAFailedSavesMessageClosesByKeys) {
    app->key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(app->waitForTitle(kSave));
    ASSERT_TRUE(app->waitForFocus(kSave)) << app->focusedTitle().toStdString();
    app->key(QStringLiteral("Return"));
    EXPECT_TRUE(app->waitForTitle(kSave, false));
    const QDeadlineTimer saved(8000);
    while (QDir(home.path()).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty() && !saved.hasExpired())
        QThread::msleep(100);
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*.png")}, QDir::Files).size(), 1);

    EXPECT_EQ(app->close(), 0) << app->output().toStdString();

    // A home where nobody may write, root included: the proposed name cannot be saved.
    for (const char* close : {"Return", "Escape"}) {
        SCOPED_TRACE(close);
        RunningProgram shut(x, program(), {QStringLiteral("HOME=/proc/self/fdinfo")});
        ASSERT_TRUE(shut.waitForWindow()) << shut.output().toStdString();
        shut.click(900, 40);
        shut.key(QStringLiteral("ctrl+s"));
        ASSERT_TRUE(shut.waitForTitle(kSave));
        ASSERT_TRUE(shut.waitForFocus(kSave)) << shut.focusedTitle().toStdString();
        const QRect dialog = shut.frameGeometryOf(kSave);
        shut.key(QStringLiteral("Return"));
        // The message carries the dialog's title: the dialog goes, a smaller window of that title comes.
        const QDeadlineTimer deadline(kSettleMs);
        QRect now;
        do {
            QThread::msleep(50);
            now = shut.frameGeometryOf(kSave);
        } while ((now.isEmpty() || now == dialog) && !deadline.hasExpired());
        ASSERT_FALSE(now.isEmpty() || now == dialog) << "the message of the failed save";
        shut.key(QString::fromLatin1(close));
        EXPECT_TRUE(shut.waitForTitle(kSave, false)) << "the message left by keys";
        EXPECT_EQ(shut.windowTitles().size(), 1) << shut.windowTitles().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(shut.close(), 0) << shut.output().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(X11, Dialogs, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

}  // namespace
