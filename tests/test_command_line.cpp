// SPDX-License-Identifier: MIT
// The options, read before Qt starts, and the display scale taken from the environment.
#include "app/command_line.h"
#include "app/display_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// One row of the table: the arguments after the program name, whether parsing ends the program,
// its exit code, the full-screen flag and zoom it leaves, and a piece of the text it prints.
struct Case {
    QStringList args;
    bool exit;
    int code;
    bool fullScreen;
    int zoom;
    const char* printed;  // part of what is printed, on stdout for code 0 and stderr otherwise
};

// Exit codes in the table: 0 for help and version, 1 for unknown options, missing or unwanted
// values and positional arguments, 2 for a zoom outside 100 to 300; rows that do not exit keep
// code 0 and zoom 100 unless given.
TEST(CommandLine, TableOfCommandLines) {
    // The zoom range is inclusive at both ends; "150%", "1.5", a negative and a number too big for
    // any integer are refused like "abc", with code 2 rather than 1.
    const Case cases[] = {
        {{}, false, 0, false, 100, ""},
        {{"--fullscreen"}, false, 0, true, 100, ""},
        {{"--zoom", "150"}, false, 0, false, 150, ""},
        {{"--zoom=300", "--fullscreen"}, false, 0, true, 300, ""},
        {{"--zoom", "100"}, false, 0, false, 100, ""},
        {{"--zoom", "175"}, false, 0, false, 175, ""},
        {{"--help"}, true, 0, false, 100, "--zoom <percento>"},
        {{"-h"}, true, 0, false, 100, "--fullscreen"},
        {{"--version"}, true, 0, false, 100, "velmorin " VELMORIN_VERSION "\n"},
        {{"--bogus"}, true, 1, false, 100, "'bogus'."},
        {{"--zoom"}, true, 1, false, 100, "'--zoom'."},
        // Qt's own messages, in the program's language.
        {{"--language"}, true, 1, false, 100, "velmorin: manca il valore dopo '--language'."},
        {{"--fullscreen", "--palette"}, true, 1, false, 100, "velmorin: manca il valore dopo '--palette'."},
        {{"--bogus"}, true, 1, false, 100, "velmorin: opzione sconosciuta 'bogus'."},
        {{"-xy"}, true, 1, false, 100, "velmorin: opzioni sconosciute: x, y."},
        {{"--fullscreen=sì"}, true, 1, false, 100, "velmorin: l'opzione '--fullscreen' non prende un valore."},
        {{"--zoom", "99"}, true, 2, false, 100, "da 100 a 300, non '99'"},
        {{"--zoom", "301"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "abc"}, true, 2, false, 100, "non 'abc'"},
        {{"--zoom", "150%"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "1.5"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "-200"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "99999999999999999999"}, true, 2, false, 100, "da 100 a 300"},
        // Qt's own options are not the program's, not even after "--".
        {{"--", "-platform", "nosuch"}, true, 1, false, 100, "'-platform'"},
        {{"--", "-reverse"}, true, 1, false, 100, "'-reverse'"},
        {{"--fullscreen", "--", "-stylesheet", "/etc/passwd"}, true, 1, false, 100, "'-stylesheet'"},
        {{"campo.bmp"}, true, 1, false, 100, "'campo.bmp'"},
        {{"-platform", "nosuch"}, true, 1, false, 100, "velmorin: "},
        // Echoed values are escaped and cut.
        {{"--zoom", "\x1b[2J\x1b]0;x\x07\n1"}, true, 2, false, 100, "non '\\e[2J\\e]0;x\\x07\\n1'"},
        {{QString(5000, QLatin1Char('z')).prepend("--")}, true, 1, false, 100, "zzz\u2026'"},
        {{"--", "\x1b[31m"}, true, 1, false, 100, "'\\e[31m'"},
    };
    // The program path is prepended as the first argument, so each row lists only what follows it.
    for (const Case& c : cases) {
        const CommandLine r = parseCommandLine(QStringList{"/usr/bin/velmorin"} + c.args);
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exit, c.exit) << name;
        EXPECT_EQ(r.exitCode, c.code) << name;
        EXPECT_EQ(r.fullScreen, c.fullScreen) << name;
        EXPECT_EQ(r.zoom, c.zoom) << name;
        // Help and version go to out, every refusal to err, so the fragment is looked for in the
        // stream the code selects.
        const QString& printed = c.code == 0 ? r.out : r.err;
        // Qt's own messages follow whatever translation the test runner loaded.
        if (c.code != 0) EXPECT_TRUE(printed.startsWith(QLatin1String("velmorin: "))) << name;
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.printed))) << name << ": " << printed.toStdString();
        // Every refusal: nothing on stdout, exactly one newline, no raw escape character from an
        // echoed value, and under 200 characters, which the 5000-character option checks.
        if (c.code != 0) {
            EXPECT_TRUE(r.out.isEmpty()) << name;
            EXPECT_EQ(r.err.count('\n'), 1) << "one line: " << name;
            EXPECT_FALSE(r.err.contains(QChar(0x1b))) << name;
            EXPECT_LT(r.err.size(), 200) << name;
        }
    }
}

// Twenty thousand unknown options still give a single line under 120 characters that begins
// listing from the first names.
TEST(CommandLine, ThousandsOfUnknownOptionsMakeOneShortLine) {
    QStringList args{QStringLiteral("velmorin")};
    for (int i = 0; i < 20000; ++i) args << QStringLiteral("--x%1").arg(i);
    const CommandLine r = parseCommandLine(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_LT(r.err.size(), 120) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("x0, x1, x2"))) << r.err.toStdString();
}

// The built program: nothing after "--" reaches Qt, so none of Qt's options
// aborts it, mirrors it or makes it read a file; one line and exit code 1.
TEST(CommandLine, TheProgramGivesQtNoneOfItsArguments) {
    // Each row puts Qt's own options after "--"; the built program is run as a real process, since
    // these options would only take effect when Qt sees them.
    const QStringList cases[] = {
        {"--", "-platform", "nosuch"},
        {"--", "-reverse"},
        {"--", "-stylesheet", "/etc/passwd"},
        {"--", "-style=windows", "-qwindowgeometry", "32767x32767"},
    };
    // The offscreen platform lets the program start without a display, so only its argument
    // handling decides the outcome.
    for (const QStringList& args : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"), args);
        ASSERT_TRUE(p.waitForStarted(10000));
        // A process still running after 30 seconds is killed before the assertion fails, so it
        // does not outlive the test.
        const bool ended = p.waitForFinished(30000);
        if (!ended) p.kill();
        ASSERT_TRUE(ended) << args.join(' ').toStdString() << ": still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << args.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), 1) << args.join(' ').toStdString();
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith(QStringLiteral("velmorin: "))) << err.toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
}

// takeScaleFactor returns QT_SCALE_FACTOR when the value is accepted and 1.0 for empty,
// non-numeric, zero, negative, nan, inf, 40 or unset, and in every case removes the variable and
// sets QT_ENABLE_HIGHDPI_SCALING to 0.
TEST(DisplayScale, TakenFromTheEnvironmentAndQtsOwnScalingTurnedOff) {
    const struct {
        const char* value;
        double scale;
    } cases[] = {{"1.5", 1.5}, {"2", 2.0},  {"1.25", 1.25}, {"3", 3.0},   {"", 1.0},   {"abc", 1.0},
                 {"0", 1.0},   {"-2", 1.0}, {"nan", 1.0},   {"inf", 1.0}, {"40", 1.0}, {nullptr, 1.0}};
    for (const auto& c : cases) {
        // The nullptr row unsets the variable, so an absent variable is covered as well as an
        // empty one.
        if (c.value) qputenv("QT_SCALE_FACTOR", c.value);
        else qunsetenv("QT_SCALE_FACTOR");
        EXPECT_EQ(takeScaleFactor(), c.scale) << (c.value ? c.value : "unset");
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        EXPECT_EQ(qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    }
    // Without a screen the desktop scale is 1.0.
    EXPECT_EQ(desktopScale(nullptr), 1.0);
}

// Variable, value: the factor used and the line printed, if any. Each
// variable leaves the environment, so Qt itself keeps drawing 1:1.
TEST(DisplayScale, EverySourceGivesAFactorWithinTheRangeAndOneLineWhenRefused) {
    // One row: the variable set, its value, the factor expected from the whole chain and the exact
    // line printed, or nullptr for silence.
    const struct {
        const char* variable;
        const char* value;
        double factor;
        const char* line;
    } cases[] = {
        {"QT_SCREEN_SCALE_FACTORS", "2", 2, nullptr},
        {"QT_SCREEN_SCALE_FACTORS", "1.5;3", 1.5, nullptr},
        {"QT_SCREEN_SCALE_FACTORS", "100", 4,
         "velmorin: QT_SCREEN_SCALE_FACTORS=100 non valido; uso 4 (ammessi da 1 a 4)\n"},
        {"QT_SCREEN_SCALE_FACTORS", "0.1", 1,
         "velmorin: QT_SCREEN_SCALE_FACTORS=0.1 non valido; uso 1 (ammessi da 1 a 4)\n"},
        {"QT_SCREEN_SCALE_FACTORS", "\x1b[2J", 1,
         "velmorin: QT_SCREEN_SCALE_FACTORS=\\e[2J non valido; uso 1 (ammessi da 1 a 4)\n"},
        {"QT_SCREEN_SCALE_FACTORS", "nessuno=3", 1, nullptr},  // another screen's
        // Several refused entries, an empty one among them: still one line.
        {"QT_SCREEN_SCALE_FACTORS", "100;0.1;X=", 4,
         "velmorin: QT_SCREEN_SCALE_FACTORS=100;0.1;X= non valido; uso 4;1;X=1 (ammessi da 1 a 4)\n"},
        {"QT_SCALE_FACTOR", "3", 3, nullptr},
        {"QT_SCALE_FACTOR", "20", 4, "velmorin: QT_SCALE_FACTOR=20 non valido; uso 4 (ammessi da 1 a 4)\n"},
        {"QT_SCALE_FACTOR", "0.25", 1, "velmorin: QT_SCALE_FACTOR=0.25 non valido; uso 1 (ammessi da 1 a 4)\n"},
    };
    // The expected factors assume the primary screen's 96 logical DPI; the assertion stops the
    // test before any row if it differs.
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->logicalDotsPerInch(), 96);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        // Each row starts with QT_SCALE_FACTOR cleared, so rows that set QT_SCREEN_SCALE_FACTORS
        // are judged on that variable alone.
        qunsetenv("QT_SCALE_FACTOR");
        qputenv(c.variable, c.value);
        // Stderr is captured around the whole chain (limit, take both variables, combine) because
        // any step may print the single line.
        testing::internal::CaptureStderr();
        limitScaleFactor();
        const double qtScale = takeScaleFactor();
        const auto screens = takeScreenScaleFactors();
        const double factor = displayScale(qtScale, screens, screen);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(factor, c.factor);
        EXPECT_EQ(printed, c.line ? c.line : "");
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        // Whatever factor is chosen, the canvas at the largest zoom stays within the canvas memory
        // budget.
        EXPECT_LE(largestCanvasBytes(factor, kLargestZoom), kCanvasBudgetBytes);
    }
    // Sources within the range whose product is not: the largest factor, one line.
    qputenv("QT_SCALE_FACTOR", "3");
    // 3 and 2 are each inside 1 to 4, but their product 6 is not, so the combined factor is cut to
    // kMaxScaleFactor, which the expected line shows as 4.
    qputenv("QT_SCREEN_SCALE_FACTORS", "2");
    testing::internal::CaptureStderr();
    const double qtScale = takeScaleFactor();
    const double factor = displayScale(qtScale, takeScreenScaleFactors(), screen);
    EXPECT_EQ(factor, kMaxScaleFactor);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "velmorin: scala complessiva 6 non valida; uso 4 (ammessi da 1 a 4)\n");
}

}  // namespace
