// SPDX-License-Identifier: MIT
// What a save may replace, what its message shows, what it leaves behind.
#include "app/file_name_math.h"
#include "app/safe_write.h"
#include "app/termination.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Tests saving. saveImage and exportTraces must refuse any target that is not a regular file,
// links followed, and leave the folder unchanged. Over-long names are refused, and the box named
// writeError shows the name as plain, escaped, middle-cut text that fits on the screen. Cancelling
// the save dialogs writes nothing, and a termination signal waits for a running save before ending
// the program through the event loop. saveAtomically must keep the old file when writes are cut
// short. The Save fixture builds one Window with its scroll timer off and deletes every message
// box after each case, so message() finds only the box the current case raised.
mode_t kindOf(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

bool makeFifo(const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// Binds a Unix socket at path, which creates the socket file; a name that does not fit sun_path
// with its terminating zero is refused before any socket is made.
bool makeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the bound socket file in place for the test.
    if (fd >= 0) close(fd);
    return made;
}

class Save : public ::testing::Test {
protected:
    // With the scroll timer off, no rotor tick runs while a test waits in the event loop.
    void SetUp() override { w->TimerScroll->setEnabled(false); }
    void TearDown() override {
        // Tests also call TearDown between their own cases, so each case's message() sees only the
        // box that case raised.
        for (auto* box : w->findChildren<QMessageBox*>()) delete box;
    }
    QMessageBox* message() { return w->findChild<QMessageBox*>(QStringLiteral("writeError")); }
    // The files in the folder, the hidden ones (a temporary) included.
    QStringList entries() const {
        // Hidden and system entries count too, so a leftover temporary file or a stray special
        // file changes the list.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
    Window w{buildDir()};
};

TEST_F(Save, OnlyARegularFileIsReplacedLinksFollowed) {
    const QString fifo = dir.filePath(QStringLiteral("coda.png"));
    ASSERT_TRUE(makeFifo(fifo));
    struct Case {
        const char* name;
        QString path;    // what is saved to
        QString target;  // what must stay as it was
        mode_t kind;
    };
    std::vector<Case> cases = {
        {"FIFO", fifo, fifo, S_IFIFO},
        {"link to a FIFO", dir.filePath(QStringLiteral("collegamento.png")), fifo, S_IFIFO},
        {"folder", dir.filePath(QStringLiteral("cartella.png")), dir.filePath(QStringLiteral("cartella.png")), S_IFDIR},
    };
    // The link is made after the cases are listed, so cases[1].path names a link that points to
    // the FIFO.
    ASSERT_TRUE(QFile::link(fifo, cases[1].path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella.png")));
    const QString socketPath = dir.filePath(QStringLiteral("presa.csv"));
    // Only added where bind succeeds, for example when the temporary path fits in sun_path.
    if (makeSocket(socketPath)) cases.push_back({"socket", socketPath, socketPath, S_IFSOCK});
    // Only where the test cannot replace it: a fault must not break the machine.
    if (geteuid() != 0 && kindOf(QStringLiteral("/dev/null")) == S_IFCHR) {
        const QString link = dir.filePath(QStringLiteral("nulla.png"));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), link));
        cases.push_back({"link to a device", link, QStringLiteral("/dev/null"), S_IFCHR});
    }
    w->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = entries();
        // Both the image save and the traces export go through the same checks, and each must fail
        // on every kind.
        EXPECT_FALSE(w->exporter().saveImage(c.path, w->exporter().sceneImage()));
        EXPECT_FALSE(w->exporter().exportTraces(c.path, w->exporter().tracesCsv()));
        // The target keeps its kind: the FIFO, folder, socket or device has not been replaced by a
        // regular file.
        EXPECT_EQ(kindOf(c.target), c.kind);
        EXPECT_EQ(entries(), before) << "nothing written beside it";
        QMessageBox* box = message();
        ASSERT_NE(box, nullptr);
        // The message names the file it refused, not the target of a link.
        EXPECT_TRUE(box->text().contains(QFileInfo(c.path).fileName())) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QStringLiteral("non un file ordinario"))) << box->text().toStdString();
        // Removes this case's box before the next case looks for its own.
        TearDown();
    }
}

TEST_F(Save, ANameTooLongForTheTemporaryIsRefusedAndSaid) {
    // 250 bytes: the temporary beside it, the name and ".XXXXXX", has 257.
    const QString name = QString(QLatin1Char('a')).repeated(246) + QStringLiteral(".png");
    const QString old = dir.filePath(name);
    writeFile(old, "old");
    EXPECT_FALSE(w->exporter().saveImage(old, w->exporter().sceneImage()));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    // Only the old file remains; no partly written temporary beside it.
    EXPECT_EQ(entries(), QStringList{name});
    QMessageBox* box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("il nome è troppo lungo"))) << box->text().toStdString();
    // With the 246 a's cut in the middle, both ends of the name stay readable around the ellipsis.
    EXPECT_TRUE(box->text().contains(QStringLiteral("aaaa\u2026aaa"))) << "cut in the middle";
    EXPECT_TRUE(box->text().contains(QStringLiteral("a.png"))) << "the end stays";
}

TEST_F(Save, NamesShowAsPlainPrintableTextInABoxWithinTheScreen) {
    struct Case {
        QString name, shown;
    };
    // Markup must show literally, and control characters must appear as escapes such as \n and \e.
    const Case cases[] = {
        {QStringLiteral("<font color=red size=7>x.png"), QStringLiteral("<font color=red size=7>x.png")},
        {QStringLiteral("<img src=x width=12000 height=12000>.png"),
         QStringLiteral("<img src=x width=12000 height=12000>.png")},
        {QStringLiteral("a\nb\x1b[31mc.png"), QStringLiteral("a\\nb\\e[31mc.png")},
    };
    w->show();
    const QRect screen = w.form->screen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const QString path = dir.filePath(c.name);
        // A FIFO at that name makes the save fail and raise the box that shows the name.
        ASSERT_TRUE(makeFifo(path));
        EXPECT_FALSE(w->exporter().saveImage(path, w->exporter().sceneImage()));
        QMessageBox* box = message();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_TRUE(box->text().contains(c.shown)) << box->text().toStdString();
        EXPECT_FALSE(box->text().contains(QLatin1Char('\x1b')));
        // The escaped name adds no line break of its own.
        EXPECT_EQ(box->text().count(QLatin1Char('\n')), 1) << "only the line between the two sentences";
        // The box's geometry is read only once it is visible, waiting up to 10 s.
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->isVisible(); }, 10000));
        EXPECT_LE(box->frameGeometry().width(), screen.width());
        EXPECT_LE(box->frameGeometry().height(), screen.height());
        TearDown();
    }
}

TEST(ShownFileName, EscapedAndCutInTheMiddle) {
    struct Case {
        QString name;
        qsizetype max;
        QString shown;
    };
    // "0123456789.png" has 14 characters; at max 9 it keeps 4 at the start, the ellipsis and 4 at
    // the end, and at max 10 the end grows to "9.png".
    const Case cases[] = {
        {QStringLiteral("breve.png"), 60, QStringLiteral("breve.png")},
        {QStringLiteral("a\tb.png"), 60, QStringLiteral("a\\tb.png")},
        {QStringLiteral("0123456789.png"), 9, QStringLiteral("0123\u2026.png")},
        {QStringLiteral("0123456789.png"), 10, QStringLiteral("0123\u20269.png")},
    };
    for (const Case& c : cases) EXPECT_EQ(shownFileName(c.name, c.max), c.shown) << c.name.toStdString();
    // A pair of surrogates is never split by the cut.
    const QString emoji = QString(40, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F600") + QString(40, u'y');
    const QString shown = shownFileName(emoji, 42);
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown.at(i).isHighSurrogate()) EXPECT_TRUE(i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate());
}

TEST_F(Save, CancellingTheDialogWritesNothingAnywhere) {
    // A home that does not exist yet: anything the dialog keeps would make it.
    const QString home = dir.filePath(QStringLiteral("casa"));
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    // The guard restores both variables even when a check fails, and unsets XDG_CONFIG_HOME if it
    // was not set before.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (hadConfig) qputenv("XDG_CONFIG_HOME", oldConfig);
        else qunsetenv("XDG_CONFIG_HOME");
    });
    int cancelled = 0;
    for (int i = 0; i < 2; ++i) {
        // A zero-delay timer fires once the dialog's own event loop runs, so the dialog is visible
        // when it is rejected.
        QTimer::singleShot(0, [&cancelled] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                    ++cancelled;
                    dialog->reject();
                }
        });
        i == 0 ? w->exporter().saveImageAs() : w->exporter().exportTracesAs();
    }
    // Both dialogs were found and rejected; had neither opened, the check on home below would pass
    // for nothing.
    EXPECT_EQ(cancelled, 2);
    EXPECT_FALSE(QFileInfo::exists(home)) << "no folder, no QtProject.conf";
    EXPECT_EQ(entries(), QStringList{}) << entries().join(QLatin1Char(' ')).toStdString();
}

// Each of SIGTERM, SIGINT and SIGHUP is checked with its own handler owner, folder and counter.
TEST(Termination, ASignalWaitsForTheSaveThenEndsThroughTheEventLoop) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dir;
        QObject owner;
        int ended = 0;
        endOnTerminationSignals(&owner, [&ended](int s) { ended = s; });
        // Without the handler the signal ends the test here.
        raise(signal);
        const QString path = dir.filePath(QStringLiteral("immagine.png"));
        // 1 << 20 = 1,048,576 bytes, so the write takes more than an instant while the raised
        // signal is pending.
        ASSERT_TRUE(saveAtomically(path, QByteArray(1 << 20, 'x')).ok());
        EXPECT_EQ(ended, 0) << "not while the file was being written";
        // The callback runs later from the event loop, within 10 s, and receives the signal's
        // number.
        EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended != 0; }, 10000));
        EXPECT_EQ(ended, signal);
        // Only the finished file is left; no temporary survives the save.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("immagine.png")});
    }
}

}  // namespace

namespace {

TEST_F(Save, PicturesShowNoFocusRingAndNoHover) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    QWidget* focused = w->BtPlus;
    QWidget* hovered = w->Opt4;
    // Focused once, so that it stays on top of its neighbours as on screen.
    focused->setFocus(Qt::TabFocusReason);
    // The widget loses focus again before the clean picture is taken.
    focused->clearFocus();
    settle();
    const QImage clean = w->exporter().sceneImage();
    struct Case {
        const char* name;
        std::function<void()> mark;
    };
    const Case cases[] = {
        {"focus ring", [&] { focused->setFocus(Qt::TabFocusReason); }},
        {"hover", [&] { QTest::mouseMove(hovered, hovered->rect().center()); }},
        {"focus in the description", [&] { w->TxB->setFocus(Qt::TabFocusReason); }},
    };
    // The marks add up: the hover stays while focus moves on to the description box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.mark();
        settle();
        const QImage picture = w->exporter().sceneImage();
        EXPECT_TRUE(picture == clean) << "the picture as if nothing were focused or pointed at";
    }
    // The marks are there on screen: the comparison above means something.
    EXPECT_FALSE(grabImage(w->client) == clean);
}

}  // namespace

namespace {

// Writes fail past a size limit (as on a disk that fills up): under Qt's write
// buffer and over it, the save fails and the old bytes stay. A buffered save
// used to pass the cut copy off as whole.
TEST(SaveAtomically, AWriteCutShortFailsAndKeepsTheOldFileAtAnySize) {
    // The file size limit is cut to 4096 bytes, so writes past it fail as on a full disk; SIGXFSZ,
    // whose default action ends the process, is ignored for the test.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tracce.csv"));
    const QByteArray old = "vecchio;1,0\r\n";
    writeFile(path, old);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldAction = signal(SIGXFSZ, SIG_IGN);
    // The guard puts back the original limit and handler even if an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, oldAction);
    });
    // The sizes range from one byte over the limit to several times the buffer, on both sides of
    // 16384.
    for (const int size : {4097, 6000, 16383, 16384, 40000}) {
        SCOPED_TRACE(size);
        rlimit cut = before;
        cut.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
        const SaveResult result = saveAtomically(path, QByteArray(size, 'x'));
        // The limit is restored right after the call, so the reads and checks below are not
        // limited.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(result.ok());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tracce.csv")})
            << "no temporary left";
        // The failure text for this result tells the user the old file is as it was.
        EXPECT_TRUE(saveFailureText(result, path).contains(QString::fromUtf8("è rimasto com'era")));
    }
    // Under the limit the same call writes the file whole.
    ASSERT_TRUE(saveAtomically(path, QByteArray(3000, 'y')).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(3000, 'y'));
}

}  // namespace
