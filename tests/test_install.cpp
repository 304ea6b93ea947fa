// SPDX-License-Identifier: MIT
// The installed program: the files laid out in a prefix, the program started
// through its link in bin/, and the Debian package built from the same rules.
#include "xsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Path of the build tree, fixed at compile time; the install and CPack runs both read their rules
// from it, and the installed images are compared byte for byte with the copies kept here.
const QString kBuildDir = QStringLiteral(VELMORIN_BUILD_DIR);
// Both names hold a space. Each image must sit beside the installed program and appear in the
// package listing.
const QStringList kImages = {QStringLiteral("campo 8_2.bmp"), QStringLiteral("campo 10_2.bmp")};
// Every size gets a square PNG icon, and each one is checked for its size, a transparent corner
// and an opaque middle.
const QList<int> kIconSizes = {16, 32, 48, 64, 128, 256};
const QString kAppId = QStringLiteral(VELMORIN_APP_ID);

// The code stays -1 unless the process exits normally within the wait. A failed start, a crash or
// a timeout all read as -1, which no normal exit status can equal.
struct Outcome {
    int code = -1;
    QString output;
};

// Output and errors are merged into one channel, so output holds both. The input is written and
// the write channel closed before waiting, so a filter such as gzip -dc sees the end of its input
// and can finish. The wait is at most 300000 ms, five minutes.
Outcome run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    Outcome r;
    if (p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit) r.code = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// A file that is missing or can't be opened reads as an empty array. Callers tell failure apart
// only by testing isEmpty.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the link itself says, before the file system resolves it.
QString rawLinkTarget(const QString& path) {
    // readlink does not end the buffer with a NUL. Only the n bytes it reports are used, and an
    // error or zero length gives an empty string.
    char buf[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buf, sizeof buf);
    return n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
}

// Only keys inside the [Desktop Entry] group are kept. Each later header switches collection off
// again. With eq > 0, lines without '=' or starting with it are skipped. A repeated key keeps its
// last value, and "Exec=velmorin %U" maps Exec to "velmorin %U".
QMap<QString, QString> desktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& raw : contents(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) inEntry = line == QLatin1String("[Desktop Entry]");
        const int eq = line.indexOf(QLatin1Char('='));
        if (inEntry && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

// The hosts of the http and https addresses in some bytes.
QStringList addressHosts(const QByteArray& bytes) {
    static const QRegularExpression address(QStringLiteral("https?://([A-Za-z0-9.-]+)"));
    QStringList hosts;
    for (auto m = address.globalMatch(QString::fromLatin1(bytes)); m.hasNext();) hosts << m.next().captured(1);
    return hosts;
}

// The hosts the project names as allowed (packaging/address-hosts).
QStringList allowedHosts() {
    // Surrounding space is trimmed, and blank lines and lines starting with '#' are skipped. Every
    // other line is one host, matched exactly by the tests.
    QStringList hosts;
    for (const QByteArray& raw : contents(QStringLiteral(VELMORIN_ADDRESS_HOSTS)).split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) hosts << QString::fromLatin1(line);
    }
    return hosts;
}

// Gives capture group 1 of the first match, or an empty string when nothing matches. A missing
// element therefore shows up as an empty value in a failed EXPECT_EQ.
QString firstMatch(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern).match(text).captured(1);
}

// One install per suite into a temporary prefix, shared read-only by every test below.
class Installed : public ::testing::Test {
protected:
    // A failed install does not abort here. Its code and output are kept in install_ and reported
    // by each test's SetUp.
    static void SetUpTestSuite() {
        prefix_ = new QTemporaryDir;
        install_ = run(QStringLiteral(VELMORIN_CMAKE),
                       {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix_->path()});
    }
    // Deleting the QTemporaryDir removes the whole installed tree.
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }
    // An ASSERT failing in SetUp stops the test before its body runs, so no test works on a
    // missing or broken prefix.
    void SetUp() override {
        ASSERT_TRUE(prefix_->isValid());
        ASSERT_EQ(install_.code, 0) << install_.output.toStdString();
    }
    // program() is the real executable in the program directory, and link() is its entry in bin/.
    // Both paths are resolved inside the temporary prefix.
    static QString at(const QString& relative) { return prefix_->filePath(relative); }
    static QString program() { return at(QStringLiteral(VELMORIN_PROGRAM_DIR "/velmorin")); }
    static QString link() { return at(QStringLiteral(VELMORIN_BINDIR "/velmorin")); }
    static QString data(const QString& relative) { return at(QStringLiteral(VELMORIN_DATADIR "/") + relative); }

    static inline QTemporaryDir* prefix_ = nullptr;
    static inline Outcome install_;
};

TEST_F(Installed, ProgramSitsWithItsImagesAndBinHoldsARelativeLinkToIt) {
    const QFileInfo prog(program());
    ASSERT_TRUE(prog.isFile()) << prog.filePath().toStdString();
    EXPECT_FALSE(prog.isSymLink());
    EXPECT_TRUE(prog.isExecutable());
    for (const QString& image : kImages) {
        const QByteArray installed = contents(prog.dir().filePath(image));
        EXPECT_FALSE(installed.isEmpty()) << image.toStdString();
        // Non-empty and identical to the build's copy, so an empty file in both places still
        // fails.
        EXPECT_TRUE(installed == contents(QDir(kBuildDir).filePath(image))) << image.toStdString();
    }

    const QFileInfo bin(link());
    ASSERT_TRUE(bin.isSymLink()) << bin.filePath().toStdString();
    // Relative, so that the prefix may be staged (DESTDIR, a package) and moved.
    EXPECT_TRUE(QDir::isRelativePath(rawLinkTarget(link()))) << rawLinkTarget(link()).toStdString();
    // canonicalFilePath resolves the whole link chain, so equal paths show that bin's link reaches
    // this very program.
    EXPECT_EQ(bin.canonicalFilePath(), prog.canonicalFilePath());

    // Qt comes from the system; a path into the build tree or the prefix has
    // no business in the installed program.
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    // readelf is optional. Without it the check for embedded search paths is silently passed over.
    if (!readelf.isEmpty()) {
        const Outcome dyn = run(readelf, {QStringLiteral("-d"), program()});
        ASSERT_EQ(dyn.code, 0) << dyn.output.toStdString();
        // Both words are needed, because "RUNPATH" does not contain "RPATH" as a substring.
        EXPECT_FALSE(dyn.output.contains(QLatin1String("RPATH"))) << dyn.output.toStdString();
        EXPECT_FALSE(dyn.output.contains(QLatin1String("RUNPATH"))) << dyn.output.toStdString();
    }
}

TEST_F(Installed, DesktopEntryMetainfoAndIconsNameEachOther) {
    const QString desktopFile = data(QStringLiteral("applications/%1.desktop").arg(kAppId));
    const QMap<QString, QString> entry = desktopEntry(desktopFile);
    ASSERT_FALSE(entry.isEmpty()) << desktopFile.toStdString();
    // Only the first word of Exec is kept, so "velmorin %U" gives "velmorin", which must be
    // executable in the prefix's bin/.
    const QString exec = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(QFileInfo(at(QStringLiteral(VELMORIN_BINDIR "/") + exec)).isExecutable()) << exec.toStdString();

    const QString icon = entry.value(QStringLiteral("Icon"));
    EXPECT_EQ(icon, kAppId);
    // This comes after the EXPECT_EQ so a wrong icon name is reported first. The assert then stops
    // an empty name from building nonsense paths.
    ASSERT_FALSE(icon.isEmpty());
    const QByteArray svg = contents(data(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(icon)));
    EXPECT_TRUE(svg.contains("<svg")) << "no scalable icon " << icon.toStdString();
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        // %1 appears twice and arg(size) fills both, so 48 gives "48x48". arg(icon) then fills %2.
        // A missing file gives a null image of size 0x0, which fails the assert before any pixel
        // is read.
        const QImage png(data(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon)));
        ASSERT_EQ(png.size(), QSize(size, size));
        // An icon on any panel colour: clear corners, a solid middle.
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(png.pixel(size / 2, size / 2)), 255);
    }

    const QString meta = QString::fromUtf8(contents(data(QStringLiteral("metainfo/%1.metainfo.xml").arg(kAppId))));
    ASSERT_FALSE(meta.isEmpty());
    // Each pattern captures only its first occurrence in the metainfo. The id, desktop id, binary
    // and first release version must agree with the desktop file and the build.
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<id>([^<]*)<")), kAppId);
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<launchable type=\"desktop-id\">([^<]*)<")),
              QFileInfo(desktopFile).fileName());
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<binary>([^<]*)<")), exec);
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<release version=\"([^\"]*)\"")), QStringLiteral(VELMORIN_VERSION));

    // The newest changelog entry is this version too.
    const Outcome changelog = run(QStringLiteral("gzip"), {QStringLiteral("-dc")},
                                  contents(at(QStringLiteral(VELMORIN_DOCDIR "/changelog.gz"))));
    // Without the multiline option ^ anchors at the start of the text only, so the first line must
    // read "velmorin (VERSION)".
    EXPECT_EQ(firstMatch(changelog.output, QStringLiteral("^velmorin \\(([^)]*)\\)")), QStringLiteral(VELMORIN_VERSION))
        << changelog.output.toStdString();
}

// An address that leads nowhere, or to someone else, has no place in what a
// software centre or a manual shows: every file is read, compressed ones
// unpacked, the program's own bytes too.
TEST_F(Installed, EveryWebAddressNamesAHostOfTheProjectsList) {
    const QStringList allowed = allowedHosts();
    // An empty list would make every address fail, so its absence is reported on its own.
    ASSERT_FALSE(allowed.isEmpty()) << VELMORIN_ADDRESS_HOSTS;
    int files = 0;
    // Files and Hidden cover dotfiles in every subdirectory. Symlinks to files are listed as well,
    // so bin's link is read through to the program.
    for (QDirIterator it(prefix_->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        ++files;
        QByteArray bytes = contents(path);
        if (path.endsWith(QLatin1String(".gz")))
            bytes = run(QStringLiteral("gzip"), {QStringLiteral("-dc")}, bytes).output.toLatin1();
        for (const QString& host : addressHosts(bytes))
            EXPECT_TRUE(allowed.contains(host)) << host.toStdString() << " in " << path.toStdString();
    }
    // More than ten files guards against an empty walk that would pass with nothing checked.
    EXPECT_GT(files, 10);
}

TEST_F(Installed, ManualPageInEnglishAndInItalian) {
    // The Italian page lives under it/ in the same manual tree.
    for (const char* page : {"man1/velmorin.1.gz", "it/man1/velmorin.1.gz"}) {
        SCOPED_TRACE(page);
        const QString text = run(QStringLiteral("gzip"), {QStringLiteral("-dc")},
                                 contents(at(QStringLiteral(VELMORIN_MANDIR "/") + QLatin1String(page))))
                                 .output;
        EXPECT_TRUE(text.contains(QLatin1String(".TH VELMORIN 1"))) << text.toStdString();
        // The exit status without a display is documented.
        EXPECT_TRUE(text.contains(QLatin1String("DISPLAY"))) << text.toStdString();
        // In the C++ literal this is \-\-language, the roff escaped form the page must use for the
        // option.
        EXPECT_TRUE(text.contains(QLatin1String("\\-\\-language"))) << text.toStdString();
    }
}

// Problems a validator reports: its errors and warnings, not its hints.
QStringList complaints(const QString& output) {
    // A line counts when it starts with "E: " or "W: ", or holds ": error: " or ": warning: ".
    // Lines such as "I: ..." tags and hints match neither form and are ignored.
    static const QRegularExpression bad(QStringLiteral("^(E|W): |: (error|warning): "));
    QStringList found;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (bad.match(line).hasMatch()) found << line;
    return found;
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheirValidators) {
    struct Case {
        const char* tool;
        QStringList args;
    };
    // Each validator runs on the installed file. The metainfo check passes --no-net so it never
    // goes to the network.
    const Case cases[] = {
        {"desktop-file-validate", {data(QStringLiteral("applications/%1.desktop").arg(kAppId))}},
        {"appstreamcli",
         {QStringLiteral("validate"), QStringLiteral("--no-net"),
          data(QStringLiteral("metainfo/%1.metainfo.xml").arg(kAppId))}},
    };
    QStringList missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const QString tool = QStandardPaths::findExecutable(QLatin1String(c.tool));
        // A missing tool is noted and passed over, so a present one still runs. The skip comes
        // only after the loop.
        if (tool.isEmpty()) {
            missing << QLatin1String(c.tool);
            continue;
        }
        const Outcome v = run(tool, c.args);
        // Both are required: a zero status, and no error or warning lines in the output.
        EXPECT_EQ(v.code, 0) << v.output.toStdString();
        EXPECT_TRUE(complaints(v.output).isEmpty()) << v.output.toStdString();
    }
    if (!missing.isEmpty())
        GTEST_SKIP() << "not installed (scripts/deps installs them): " << missing.join(u' ').toStdString();
}

// The program finds its images beside /proc/self/exe, i.e. beside the link's
// target: a grey rotor view would mean it looked in bin/.
TEST_F(Installed, ProgramStartedThroughTheLinkShowsTheFieldAndClosesCleanly) {
    XServer x(1280, 800);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    RunningProgram app(x, link());
    ASSERT_TRUE(app.waitForWindow()) << app.output().toStdString();
    const QImage shot = app.grab();
    ASSERT_FALSE(shot.isNull());
    int grey = 0, samples = 0;
    // x0 runs 20, 30, …, 980 on row 364: 97 samples in all. A sample counts as grey when its RGB,
    // without alpha, is exactly 0xE0E0E0. The expectation then allows at most 9 of them, since
    // samples / 10 is 9.
    for (int x0 = 20; x0 < 990; x0 += 10, ++samples) grey += (shot.pixel(x0, 64 + 300) & 0xFFFFFF) == 0xE0E0E0;
    EXPECT_LT(grey, samples / 10) << grey << " of " << samples << " samples are the empty view's grey";
    EXPECT_EQ(app.close(), 0) << app.output().toStdString();
}

// One package, built by CPack from the build's install rules, for every test.
class DebianPackage : public ::testing::Test {
protected:
    // Without dpkg-deb nothing is built and out_ stays null. SetUp therefore skips before it
    // dereferences out_.
    static void SetUpTestSuite() {
        dpkgDeb_ = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (dpkgDeb_.isEmpty()) return;
        out_ = new QTemporaryDir;
        cpack_ = run(QStringLiteral(VELMORIN_CPACK),
                     {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out_->path(),
                      QStringLiteral("--config"), QDir(kBuildDir).filePath(QStringLiteral("CPackConfig.cmake"))});
        // Exactly one .deb is wanted. Anything else leaves deb_ empty, and SetUp fails with the
        // directory's listing.
        const QStringList debs = QDir(out_->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        if (debs.size() == 1) deb_ = QDir(out_->path()).filePath(debs.first());
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }
    void SetUp() override {
        // This must come first: the asserts below use out_, which is null when dpkg-deb is absent.
        if (dpkgDeb_.isEmpty()) GTEST_SKIP() << "dpkg-deb is not available";
        ASSERT_TRUE(out_->isValid());
        ASSERT_EQ(cpack_.code, 0) << cpack_.output.toStdString();
        ASSERT_FALSE(deb_.isEmpty()) << QDir(out_->path()).entryList().join(QLatin1Char(' ')).toStdString();
    }

    static inline QString dpkgDeb_;
    static inline QTemporaryDir* out_ = nullptr;
    static inline Outcome cpack_;
    static inline QString deb_;
};

TEST_F(DebianPackage, HoldsTheInstalledLayoutAndDependsOnInstallableQtPackages) {
    const Outcome list = run(dpkgDeb_, {QStringLiteral("-c"), deb_});
    ASSERT_EQ(list.code, 0) << list.output.toStdString();
    // dpkg-deb -c lists paths as "./usr/…". The cleaned prefix loses its leading '/' and gains
    // "./", so "/usr" becomes "./usr/".
    const QString root = QStringLiteral("./") + QDir::cleanPath(QStringLiteral(VELMORIN_PACKAGE_PREFIX)).mid(1) +
                         QLatin1Char('/');
    const QString programDir = root + QStringLiteral(VELMORIN_PROGRAM_DIR "/");
    // The trailing "\n" makes each path end its line, so "velmorin\n" cannot match a longer name.
    // The bin entry ends in " -> " because the listing shows a symlink as "name -> target".
    QStringList wanted = {programDir + QStringLiteral("velmorin\n"),
                          root + QStringLiteral(VELMORIN_BINDIR "/velmorin -> "),
                          root + QStringLiteral(VELMORIN_DATADIR "/applications/%1.desktop\n").arg(kAppId),
                          root + QStringLiteral(VELMORIN_DATADIR "/icons/hicolor/48x48/apps/%1.png\n").arg(kAppId),
                          root + QStringLiteral(VELMORIN_MANDIR "/man1/velmorin.1.gz\n"),
                          root + QStringLiteral(VELMORIN_MANDIR "/it/man1/velmorin.1.gz\n"),
                          root + QStringLiteral(VELMORIN_DOCDIR "/copyright\n"),
                          root + QStringLiteral(VELMORIN_DOCDIR "/changelog.gz\n")};
    for (const QString& image : kImages) wanted << programDir + image + QLatin1Char('\n');
    for (const QString& w : wanted)
        EXPECT_TRUE(list.output.contains(w)) << w.toStdString() << list.output.toStdString();

    const Outcome fields = run(dpkgDeb_, {QStringLiteral("-f"), deb_, QStringLiteral("Package"),
                                          QStringLiteral("Version"), QStringLiteral("Depends")});
    ASSERT_EQ(fields.code, 0) << fields.output.toStdString();
    // (?m) lets ^ match at each line of the field output.
    EXPECT_EQ(firstMatch(fields.output, QStringLiteral("(?m)^Package: (\\S+)")), QStringLiteral("velmorin"));
    EXPECT_EQ(firstMatch(fields.output, QStringLiteral("(?m)^Version: (\\S+)")), QStringLiteral(VELMORIN_VERSION));
    const QString depends = firstMatch(fields.output, QStringLiteral("(?m)^Depends: (.*)$"));
    // A Wayland desktop needs Qt's Wayland plugin, which the program names when it is missing.
    const Outcome recommends = run(dpkgDeb_, {QStringLiteral("-f"), deb_, QStringLiteral("Recommends")});
    EXPECT_TRUE(recommends.output.contains(QLatin1String("qt6-wayland"))) << recommends.output.toStdString();
    // The package's fields name no address beyond the project's list either.
    const Outcome info = run(dpkgDeb_, {QStringLiteral("-I"), deb_});
    ASSERT_EQ(info.code, 0) << info.output.toStdString();
    // The allowed list is read again for every host found. Any http or https host in the control
    // fields must be on it.
    for (const QString& host : addressHosts(info.output.toUtf8()))
        EXPECT_TRUE(allowedHosts().contains(host)) << host.toStdString() << " in the control fields";
    // The platform plugin is loaded at run time: no library scan finds it.
    for (const char* pkg : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins"})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|[ ,|])%1([ ,(|]|$)").arg(QLatin1String(pkg)))
                        .match(depends)
                        .hasMatch())
            << pkg << " missing from: " << depends.toStdString();
    // The program runs here, so every dependency must name a package installed here.
    for (const QString& clause : depends.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool any = false;
        for (const QString& alt : clause.split(QLatin1Char('|'))) {
            const QString name = alt.trimmed().section(QLatin1Char(' '), 0, 0);
            const Outcome q =
                run(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), name});
            // dpkg-query prints nothing matching for an unknown package, and only the status
            // "install ok installed" counts.
            any = any || q.output.contains(QLatin1String("install ok installed"));
        }
        EXPECT_TRUE(any) << "not an installed package: " << clause.trimmed().toStdString();
    }
}

// Lintian knows Debian's policy: copyright and changelog, the manual page,
// a stripped program, and the hardening (its informational hardening-* tags
// name a missing BIND_NOW or unfortified calls).
TEST_F(DebianPackage, LintianFindsNoErrorOrWarning) {
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty()) GTEST_SKIP() << "lintian is not installed (scripts/deps installs it)";
    // --display-info adds the informational "I:" tags. complaints ignores them, but the hardening
    // check below reads them.
    const Outcome l = run(lintian, {QStringLiteral("--display-info"), deb_});
    EXPECT_TRUE(complaints(l.output).isEmpty()) << l.output.toStdString();
    // The sanitizer build is instrumented instead of hardened.
    if (VELMORIN_HARDENED) EXPECT_FALSE(l.output.contains(QLatin1String("hardening-"))) << l.output.toStdString();
    // Checked last, so the full lintian output has already been reported if tags were found.
    EXPECT_EQ(l.code, 0) << l.output.toStdString();
}

}  // namespace
