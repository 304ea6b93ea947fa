// SPDX-License-Identifier: MIT
// The program's languages: Italian by default whatever the environment says,
// English, German, French or Spanish when asked, and every text fitting its
// box in each.
#include "app/app.h"
#include "app/command_line.h"
#include "app/language.h"
#include "export/export_math.h"
#include "export/exporter.h"
#include "instruments/instruments.h"
#include "pictures/picture.h"
#include "support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTranslator>
#include <QXmlStreamReader>

#include <array>

namespace {

// ---- choosing the language -------------------------------------------------

TEST(LanguageChoice, OptionTable) {
    // Each case gives the arguments after the program's name, the language the parse must settle
    // on and the exit code expected; 2 goes with a refused value and 1 with the lone "--language"
    // that has no value.
    const struct {
        QStringList args;
        const char* language;
        int code;  // -1: the program goes on
    } cases[] = {
        {{}, "it", -1},
        {{"--language", "it"}, "it", -1},
        {{"--language", "en"}, "en", -1},
        {{"--language=en", "--zoom", "150"}, "en", -1},
        {{"--language", "EN"}, "en", -1},
        {{"--language", "de"}, "de", -1},
        {{"--language", "fr"}, "fr", -1},
        {{"--language=es"}, "es", -1},
        {{"--language", "de_DE"}, "it", 2},
        {{"--language", "xx"}, "it", 2},
        {{"--language", "en_US"}, "it", 2},
        {{"--language", "../en"}, "it", 2},
        {{"--language", ""}, "it", 2},
        {{"--language", "en\nit"}, "it", 2},
        {{"--language"}, "it", 1},
    };
    // The joined arguments name the case in every failure message, so a failing row can be found
    // in the table.
    for (const auto& c : cases) {
        const std::string name = c.args.join(' ').toStdString();
        const CommandLine r = parseCommandLine(QStringList{"velmorin"} + c.args);
        // Folding "no exit" into -1 lets one comparison check both kinds of row: {"--language",
        // "xx"} must exit with 2, and {"--language", "EN"} must not exit at all.
        EXPECT_EQ(r.exit ? r.exitCode : -1, c.code) << name;
        // The language is compared only when the program goes on; for the refused rows the table's
        // "it" is not checked here.
        if (c.code == -1) EXPECT_EQ(r.language, QLatin1String(c.language)) << name;
        // Only the code-2 rows check the message; the row with no value, code 1, is checked for
        // its code alone.
        if (c.code == 2) {
            // Refused as a bad zoom is: one line naming the languages there are.
            EXPECT_EQ(r.err.count('\n'), 1) << name;
            // The expected start is built from programLanguages() joined with ", ", which with the
            // list asserted below reads "it, de, en, es, fr"; the refused value follows "non " and
            // is not compared, so a newline inside it cannot pass as a second line without failing
            // the count above.
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("velmorin: --language vuole una lingua tra %1, non ")
                                             .arg(programLanguages().join(QStringLiteral(", ")))))
                << r.err.toStdString();
        }
    }
    // Italian first, then every translation built in.
    EXPECT_EQ(programLanguages(), (QStringList{"it", "de", "en", "es", "fr"}));
}

// A command-line error speaks the language --language asks for, wherever the
// error stands beside it; palettes, like languages, in any case.
TEST(LanguageChoice, ErrorsInTheChosenLanguageWhateverComesBeforeOrAfter) {
    // Each case pairs an argument list with the start of the single line the parse must write to
    // standard error.
    const struct {
        QStringList args;
        const char* said;
    } cases[] = {
        {{"--language", "de", "--bogus"}, "velmorin: unbekannte Option 'bogus'."},
        {{"--bogus", "--language", "de"}, "velmorin: unbekannte Option 'bogus'."},
        {{"--language", "de", "--zoom"}, "velmorin: nach '--zoom' fehlt der Wert."},
        {{"--language", "DE", "x"}, "velmorin: unerwartetes Argument 'x'"},
        {{"--language=fr", "--fullscreen=1"}, "velmorin: l'option '--fullscreen' ne prend pas de valeur."},
        {{"--language", "en", "--zoom", "50"}, "velmorin: --zoom wants a whole number from 100 to 300, not '50'."},
        {{"--language", "es", "--palette", "nessuna"}, "velmorin: --palette "},
        {{"--language", "xx", "--bogus"}, "velmorin: opzione sconosciuta 'bogus'."},
    };
    // The rows with "--bogus" before and after "--language de" expect the same German line, so the
    // language must be found before any error is reported, whatever the order.
    for (const auto& c : cases) {
        const std::string name = c.args.join(' ').toStdString();
        // An unknown language ("xx") is itself refused, and the row with "--bogus" after it
        // expects the Italian text.
        const CommandLine r = parseCommandLine(QStringList{"velmorin"} + c.args);
        // Every row here must stop the program.
        EXPECT_TRUE(r.exit) << name;
        // Exactly one newline: the message is one line that ends the output.
        EXPECT_EQ(r.err.count('\n'), 1) << name;
        // Only a prefix is compared, so the rest of each line, such as the bad value's quoting,
        // may vary.
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.said))) << name << ": " << r.err.toStdString();
    }
    // The table checks only "velmorin: --palette " for the Spanish palette error, so this guards
    // that its wording is not the Italian "vuole".
    EXPECT_FALSE(parseCommandLine({"velmorin", "--language", "es", "--palette", "nessuna"})
                     .err.contains(QStringLiteral("vuole")));
    // Palette names are taken case-insensitively and trimmed: "COLORBLIND" parses as "colorblind"
    // and " classic " as "classic".
    for (const char* palette : {"Projector", "COLORBLIND", " classic "}) {
        const CommandLine r = parseCommandLine({"velmorin", "--palette", palette});
        EXPECT_FALSE(r.exit) << palette << ": " << r.err.toStdString();
        EXPECT_EQ(r.palette, QString::fromLatin1(palette).trimmed().toLower());
    }
}

// The defaults, code -1 and crashed true, are what runProgram returns for a run that did not
// finish in time, so callers' crash checks fail on a hang.
struct Outcome {
    int code = -1;
    bool crashed = true;
    QString out, err;
};

// Runs the program with args in a copy of this process's environment; set holds "NAME=value"
// entries, unset holds names to drop, and the default program is the one in the build directory.
Outcome runProgram(const QStringList& args, const QStringList& set, const QStringList& unset = {},
                   const QString& program = buildDir() + QStringLiteral("/velmorin")) {
    QProcess p;
    // The locale variables and the Wayland markers are dropped first, so the host desktop cannot
    // change which language or platform a case sees.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& var : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(var);
    // The case's removals come before its insertions, so a name both unset and set, as
    // QT_QPA_PLATFORM in the Wayland test, ends up with the set value.
    for (const QString& var : unset) env.remove(var);
    // The name is the part before the first '=' and the value is all after it:
    // "QT_QPA_PLATFORM=linuxfb:fb=/dev/null" keeps "linuxfb:fb=/dev/null", and "QT_PLUGIN_PATH="
    // inserts an empty value rather than removing the name.
    for (const QString& kv : set) env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(program, args);
    Outcome r;
    // Sixty seconds at most; on timeout the process is killed and waited for so it is reaped, and
    // the default Outcome goes back.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // Only an abnormal exit counts as a crash, which is how Qt's abort with exit 134 shows.
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.code = p.exitCode();
    // Both streams are read after the process ends and decoded as UTF-8, so the accented and
    // no-break-space texts compare exactly.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Many desktops set LANGUAGE=en; the program's own language is still Italian.
TEST(LanguageChoice, TheEnvironmentNeverChangesItTheOptionDoes) {
    // All four locale variables at once say English, the strongest environment a desktop can give.
    const QStringList english = {"LANGUAGE=en", "LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8", "LC_MESSAGES=en_US.UTF-8"};
    // Two fragments of the --help output that identify its language.
    struct Help {
        const char* usage;  // the first line
        const char* zoom;   // the zoom option with its value's name
    };
    // The Italian help, the expected result for every case without --language or with "--language
    // it".
    const Help italian{"Uso: velmorin [opzioni]\n", "--zoom <percento>"};
    const Help inEnglish{"Usage: velmorin [options]\n", "--zoom <percent>"};
    // Each case gives the arguments, the environment to set and the help it must print.
    const struct {
        QStringList args;
        QStringList env;
        Help says;
    } cases[] = {
        {{"--help"}, {}, italian},
        {{"--help"}, {"LANGUAGE=en"}, italian},
        {{"--help"}, {"LANG=en_US.UTF-8"}, italian},
        {{"--help"}, {"LC_ALL=en_US.UTF-8"}, italian},
        {{"--help"}, english, italian},
        {{"--help"}, {"LANGUAGE=de", "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}, italian},
        {{"--help", "--language", "it"}, english, italian},
        {{"--help", "--language", "en"}, {}, inEnglish},
        {{"--help", "--language", "en"}, {"LANGUAGE=it", "LANG=it_IT.UTF-8"}, inEnglish},
        {{"--help", "--language", "de"}, english, {"Aufruf: velmorin [Optionen]\n", "--zoom <Prozent>"}},
        {{"--help", "--language", "fr"}, {}, {"Utilisation\u00a0: velmorin [options]\n", "--zoom <pourcentage>"}},
        {{"--help", "--language", "es"}, {}, {"Uso: velmorin [opciones]\n", "--zoom <porcentaje>"}},
    };
    // Each case runs the real program, since the help is printed before any window and the test
    // checks what reaches standard output.
    for (const auto& c : cases) {
        const std::string name = (c.args + c.env).join(' ').toStdString();
        const Outcome r = runProgram(c.args, c.env);
        ASSERT_FALSE(r.crashed) << name;
        EXPECT_EQ(r.code, 0) << name;
        // The usage fragment includes its newline, so the first line must be exactly it; the
        // French one has a no-break space before the colon.
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(c.says.usage))) << name << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.says.zoom))) << name << "\n" << r.out.toStdString();
    }
}

// ---- no display -------------------------------------------------------------

// Qt would abort (exit 134, a core dump) after its own English lines.
TEST(NoDisplay, OneLineOnStandardErrorAndExitCodeOne) {
    // Each case gives the arguments, the variables to set and to remove, and a fragment the one
    // error line must carry.
    const struct {
        QStringList args, set, unset;
        const char* says;
    } cases[] = {
        {{}, {}, {"DISPLAY", "QT_QPA_PLATFORM"}, "velmorin: nessuno schermo su cui aprire la finestra (DISPLAY non"},
        {{"--language", "en"}, {}, {"DISPLAY", "QT_QPA_PLATFORM"}, "velmorin: no display to open the window on"},
        {{"--language", "de"},
         {},
         {"DISPLAY", "QT_QPA_PLATFORM"},
         "velmorin: kein Bildschirm, auf dem sich das Fenster"},
        {{"--language", "es"}, {"DISPLAY=:99999"}, {"QT_QPA_PLATFORM"}, "velmorin: la pantalla ':99999' no responde"},
        {{}, {"DISPLAY=:99999"}, {"QT_QPA_PLATFORM"}, "velmorin: lo schermo ':99999' non risponde"},
        {{"--zoom", "150"}, {"DISPLAY=:99999", "QT_QPA_PLATFORM=xcb"}, {}, "lo schermo ':99999' non risponde"},
        {{}, {"DISPLAY=:99999", "QT_QPA_PLATFORM=nowhere"}, {}, "velmorin: Qt non ha la piattaforma 'nowhere'"},
        {{}, {"QT_QPA_PLATFORM=xcb"}, {"DISPLAY"}, "DISPLAY non"},
        // Named but no platform at all, and platforms that are there but cannot start here: no abort.
        {{"--language", "de"}, {"QT_QPA_PLATFORM=;"}, {"DISPLAY"}, "velmorin: QT_QPA_PLATFORM=';' nennt keine"},
        {{"--language", "en"},
         {"QT_QPA_PLATFORM=linuxfb:fb=/dev/null"},
         {"DISPLAY"},
         "velmorin: Qt's platform 'linuxfb:fb=/dev/null' did not start"},
    };
    // Every case must end with exit code 1, no crash, nothing on standard output and exactly one
    // line on standard error.
    for (const auto& c : cases) {
        const std::string name = (c.args + c.set).join(' ').toStdString();
        const Outcome r = runProgram(c.args, c.set, c.unset);
        EXPECT_FALSE(r.crashed) << name << ": " << r.err.toStdString();
        EXPECT_EQ(r.code, 1) << name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << name;
        EXPECT_EQ(r.err.count('\n'), 1) << name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n')) << name;
        // The fragment may open the line or stand anywhere in it, for the rows whose fragment
        // leaves out "velmorin: ".
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.says)) || r.err.contains(QString::fromUtf8(c.says)))
            << name << ": " << r.err.toStdString();
        // Each line must also say how to get a display: by xvfb-run or by choosing a platform
        // through QT_QPA_PLATFORM.
        EXPECT_TRUE(r.err.contains(QLatin1String("xvfb-run")) || r.err.contains(QLatin1String("QT_QPA_PLATFORM")))
            << "says how to start it: " << r.err.toStdString();
    }
    // Without a GPU these two abort inside Qt; with one they might open on the console.
    if (!QFileInfo::exists(QStringLiteral("/dev/dri")))
        for (const char* platform : {"eglfs", "minimalegl"}) {
            // These two run only where /dev/dri is absent, the case in which the comment above
            // says they abort inside Qt.
            const Outcome r =
                runProgram({}, {QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform)}, {"DISPLAY"});
            EXPECT_FALSE(r.crashed) << platform << ": " << r.err.toStdString();
            EXPECT_EQ(r.code, 1) << platform << ": " << r.err.toStdString();
            EXPECT_EQ(r.err.count('\n'), 1) << platform << ": " << r.err.toStdString();
            // No --language is given, so the line must be Italian and name the platform.
            EXPECT_TRUE(r.err.startsWith(
                QStringLiteral("velmorin: la piattaforma '%1' di Qt non è partita").arg(QLatin1String(platform))))
                << r.err.toStdString();
        }
    // Neither asks for a display.
    for (const char* option : {"--help", "--version"}) {
        // With DISPLAY and QT_QPA_PLATFORM removed, --help and --version must still exit 0 and
        // write nothing to standard error.
        const Outcome r = runProgram({QLatin1String(option)}, {}, {"DISPLAY", "QT_QPA_PLATFORM"});
        EXPECT_FALSE(r.crashed) << option;
        EXPECT_EQ(r.code, 0) << option;
        EXPECT_TRUE(r.err.isEmpty()) << option << ": " << r.err.toStdString();
    }
}

// A Wayland desktop where Debian's qt6-wayland is missing: the line says what
// to install, in the user's language, and names no variable the user never set.
TEST(NoDisplay, AWaylandDesktopWithoutQtsWaylandPluginIsToldWhatToInstall) {
    // The temporary directory gets a copy of the program, a plugins/platforms directory holding
    // only a link to Qt's xcb plugin, and a qt.conf next to the copy.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("plugins/platforms")));
    const QString copy = dir.filePath(QStringLiteral("velmorin"));
    ASSERT_TRUE(QFile::copy(buildDir() + QStringLiteral("/velmorin"), copy));
    const QString xcb = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
    ASSERT_TRUE(QFile::link(xcb, dir.filePath(QStringLiteral("plugins/platforms/libqxcb.so"))));
    QFile conf(dir.filePath(QStringLiteral("qt.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // qt.conf points the copy's plugin path at the local "plugins" directory, where there is no
    // Wayland plugin to load.
    conf.write("[Paths]\nPlugins=plugins\n");
    conf.close();
    // A Wayland session as seen by the environment; the two plugin paths are set to empty values
    // so no other directory can supply a Wayland plugin.
    const QStringList wayland{"WAYLAND_DISPLAY=wayland-velmorin-test", "XDG_SESSION_TYPE=wayland",
                              "QT_PLUGIN_PATH=", "QT_QPA_PLATFORM_PLUGIN_PATH="};
    // namesTheVariable says whether the line may mention QT_QPA_PLATFORM; only the case that set
    // it expects that.
    const struct {
        QStringList args, set;
        const char* says;
        bool namesTheVariable;
    } cases[] = {
        {{}, wayland, "velmorin: per aprire la finestra su Wayland manca il pacchetto qt6-wayland", false},
        {{"--language", "en"}, wayland, "velmorin: to open the window on Wayland the package qt6-wayland", false},
        {{"--language", "fr"}, wayland + QStringList{"QT_QPA_PLATFORM=wayland"}, "qt6-wayland", true},
    };
    for (const auto& c : cases) {
        const std::string name = (c.args + c.set).join(' ').toStdString();
        // DISPLAY and QT_QPA_PLATFORM are removed before the case's own values go in, so the third
        // case still gets QT_QPA_PLATFORM=wayland.
        const Outcome r = runProgram(c.args, c.set, {"DISPLAY", "QT_QPA_PLATFORM"}, copy);
        EXPECT_FALSE(r.crashed) << name;
        EXPECT_EQ(r.code, 1) << name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << name << ": " << r.err.toStdString();
        // Whatever the language, the line carries the same install command.
        EXPECT_TRUE(r.err.contains(QLatin1String("sudo apt install qt6-wayland"))) << r.err.toStdString();
        EXPECT_EQ(r.err.contains(QLatin1String("QT_QPA_PLATFORM")), c.namesTheVariable) << r.err.toStdString();
    }
}

// ---- the window's texts --------------------------------------------------------

// What a language shows: the mode captions, as the title shows them too, and
// a few more texts of each kind.
struct Expected {
    // The language code handed to Language.
    const char* language;
    // The captions of Opt0 to Opt7 in order; each mode's title must show the same text.
    const char* modes[8];
    const char* header;
    const char* pitch;
    const char* coupling[2];
    // The three-phase description must start with this line, followed by a blank line.
    const char* description;  // first line of the three-phase mode's
    const char* tip;          // of "Hold"
};

// One row per language, in the order the tests walk them.
const Expected kExpected[] = {
    {"it",
     {"Conduttore", "Spira", "Monofase", "Bifase", "Trifase", "PIGGOT", "HUB", "HUB -MOTORE"},
     "Induzione",
     "PASSO =",
     {"c.a.", "c.c."},
     "Avvolgimento trifase ",
     "Ferma tutto e blocca i comandi; di nuovo per ripartire"},
    {"en",
     {"Conductor", "Turn", "Single-phase", "Two-phase", "Three-phase", "PIGGOT", "HUB", "HUB -MOTOR"},
     "Induction",
     "PITCH =",
     {"AC", "DC"},
     "Three-phase winding",
     "Stops everything and locks the controls; again to go on"},
    {"de",
     {"Leiter", "Windung", "Einphasig", "Zweiphasig", "Dreiphasig", "PIGGOT", "HUB", "HUB -MOTOR"},
     "Induktion",
     "Spulenweite =",
     {"AC", "DC"},
     "Drehstromwicklung",
     "Hält alles an und sperrt die Bedienelemente; erneut zum Weiterlaufen"},
    {"fr",
     {"Conducteur", "Spire", "Monophasé", "Diphasé", "Triphasé", "PIGGOT", "HUB", "HUB -MOTEUR"},
     "Induction",
     "PAS =",
     {"c.a.", "c.c."},
     "Bobinage triphasé",
     "Arrête tout et bloque les commandes\u00a0; à nouveau pour repartir"},
    {"es",
     {"Conductor", "Espira", "Monofásico", "Bifásico", "Trifásico", "PIGGOT", "HUB", "HUB -MOTOR"},
     "Inducción",
     "PASO =",
     {"c.a.", "c.c."},
     "Devanado trifásico",
     "Detiene todo y bloquea los controles; de nuevo para reanudar"},
};

// Calls the click handler of mode n; at() throws std::out_of_range for n outside 0 to 7.
void clickMode(Form1& f, int n) {
    // A std::array: GCC's bounds sanitizer misreads the index of a plain array of member pointers.
    const std::array<void (Form1::*)(), 8> modes = {&Form1::Opt0_Click, &Form1::Opt1_Click, &Form1::Opt2_Click,
                                                    &Form1::Opt3_Click, &Form1::Opt4_Click, &Form1::Opt5_Click,
                                                    &Form1::Opt6_Click, &Form1::Opt7_Click};
    (f.*modes.at(size_t(n)))();
}

// The environment of this test says English (see tests/CMakeLists.txt); the
// window speaks Italian unless the program is set up for English.
TEST(WindowLanguage, EveryKindOfTextInTheChosenLanguage) {
    // The test relies on LANGUAGE=en so that an Italian window proves the environment is ignored.
    EXPECT_EQ(qgetenv("LANGUAGE"), QByteArray("en")) << "run it as the suite does";
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.language);
        // Declared before the window, so it is destroyed after it: locals end in reverse order.
        Language language{QLatin1String(e.language)};
        QTemporaryDir dir;
        Window w{dir.path()};
        OptionButton* opts[8] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
        // Each mode button's caption is checked, then clicking that mode must put the same caption
        // in Lab6.
        for (int n = 0; n < 8; ++n) {
            EXPECT_EQ(opts[n]->caption(), QString::fromUtf8(e.modes[n]));
            clickMode(*w.form, n);
            EXPECT_EQ(w->Lab6->caption(), QString::fromUtf8(e.modes[n]));
        }
        EXPECT_EQ(w->Label2->caption(), QString::fromUtf8(e.header));
        EXPECT_EQ(w->Lab2->caption(), QString::fromUtf8(e.pitch));
        EXPECT_EQ(w->OpOSA->caption(), QString::fromUtf8(e.coupling[0]));
        EXPECT_EQ(w->OpOsC->caption(), QString::fromUtf8(e.coupling[1]));
        // Only the start is compared, because the tooltip goes on with its key.
        EXPECT_TRUE(w->ChH->toolTip().startsWith(QString::fromUtf8(e.tip)))
            << w->ChH->toolTip().toStdString();  // then its key
        // Mode 4 is the three-phase mode; its description is followed by "\r\n\r\n", and the
        // Italian entry's trailing space means Italian has a space before it.
        w->Opt4_Click();
        EXPECT_TRUE(w->TxB->text().startsWith(QString::fromUtf8(e.description) + QStringLiteral("\r\n\r\n")))
            << w->TxB->text().toStdString();
        // Symbols and names stay as they are.
        EXPECT_EQ(w->ChH->text(), QStringLiteral("Hold"));
        EXPECT_EQ(w->OpOs3->caption(), QStringLiteral("X 10"));
        EXPECT_EQ(w->Label1->caption(), QStringLiteral("mV"));
    }
}

// A window on an English desktop (the suite runs under en_US) writes its
// numbers with its language's decimal mark, the one its worksheet uses:
// "2,03 Hz" in Italian, "2.03 Hz" in English.
TEST(WindowLanguage, TheScreenAndTheWorksheetShareTheLanguagesDecimalMark) {
    // The suite's locale writes '.', so an Italian "," can come only from the program's language
    // and not from the system.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(".")) << "run it as the suite does";
    for (const char* code : {"it", "en", "de", "fr", "es"}) {
        SCOPED_TRACE(code);
        Language language{QLatin1String(code)};
        Window w{buildDir()};
        // Three-phase mode, ten presses of plus and 200 rotor ticks must give a first scope
        // readout containing "2,03 Hz" in Italian and "2.03 Hz" in English.
        w->Opt4->click();
        for (int i = 0; i < 10; ++i) w->BtPlus->click();
        Ticks(*w.form).rotor(200);
        // The mark is taken from the worksheet format of the language, so the screen and the
        // worksheet must agree.
        const QChar mark = csvFormat(QLatin1String(code)).decimal;
        const QString hz = QStringLiteral("2") + mark + QStringLiteral("03 Hz");
        EXPECT_TRUE(w->instruments().scopeReadout(0).contains(hz)) << w->instruments().scopeReadout(0).toStdString();
        // Mode 1, ten presses of the right button and one tick must show "1" mark "32" in Lab3,
        // and the traces worksheet must hold the same text.
        w->Opt1->click();
        for (int i = 0; i < 10; ++i) w->BtRight->click();
        Ticks(*w.form).rotor(1);
        const QString span = QStringLiteral("1") + mark + QStringLiteral("32");
        EXPECT_EQ(w->Lab3->caption(), span);
        EXPECT_TRUE(QString::fromUtf8(w->exporter().tracesCsv()).contains(span));
    }
}

// In every translation no text of a control is left in Italian, tooltips
// and the description's name for assistive technology included.
TEST(WindowLanguage, TranslationsLeaveNoItalianText) {
    // The Italian texts come from a window built with no Language object, in its own scope so it
    // is gone before the translated windows are built.
    QStringList italian;
    {
        QTemporaryDir dir;
        Window w{dir.path()};
        for (const QWidget* widget : w->findChildren<QWidget*>()) {
            if (const auto* b = qobject_cast<const QAbstractButton*>(widget)) italian << b->text();
            italian << widget->toolTip() << widget->accessibleName();
        }
    }
    // Texts allowed to match Italian: the empty string, names and symbols that no language
    // changes.
    const QStringList same = {QString(), "Hold", "PIGGOT", "HUB", "+", "-", "X 1", "X 2", "X 10", ">---<", "<--->"};
    // French and Spanish write the coupling as Italian does.
    const QStringList coupling = {"c.a.", "c.c."};
    const struct {
        const char* language;
        QStringList alsoSame;
    } cases[] = {{"en", {}}, {"de", {}}, {"fr", coupling}, {"es", coupling}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language language{QLatin1String(c.language)};
        QTemporaryDir dir;
        Window w{dir.path()};
        int texts = 0;
        for (const QWidget* widget : w->findChildren<QWidget*>()) {
            // Tooltip and accessible name for every widget, plus the text for buttons.
            QStringList shown = {widget->toolTip(), widget->accessibleName()};
            if (const auto* b = qobject_cast<const QAbstractButton*>(widget)) shown << b->text();
            for (const QString& text : shown) {
                // The shared texts are skipped and not counted; each other text must not appear
                // among the Italian ones.
                if (same.contains(text) || c.alsoSame.contains(text)) continue;
                ++texts;
                EXPECT_FALSE(italian.contains(text)) << "still Italian: " << text.toStdString();
            }
        }
        // More than 25 checked texts, so a window showing almost nothing cannot pass by having
        // nothing to compare.
        EXPECT_GT(texts, 25);
    }
}

// Qt's own texts, the description box's context menu, follow the language.
TEST(WindowLanguage, QtsOwnTextsFollowTheLanguage) {
    // Without Qt's Italian catalogue the Italian row could not pass, so the whole test is skipped.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translation is not installed (qt6-translations-l10n)";
    // For each language, the word its Copy entry must show and a word from another language that
    // must not appear.
    const struct {
        const char* language;
        const char* copy;
        const char* other;
    } cases[] = {{"it", "Copia", "Copy"},
                 {"en", "Copy", "Copia"},
                 {"de", "Kopieren", "Copy"},
                 {"fr", "Copier", "Copia"},
                 {"es", "Copiar", "Copy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language language{QLatin1String(c.language)};
        QTemporaryDir dir;
        Window w{dir.path()};
        // The window is shown and exposed before the event, so the popup has a screen to open on.
        w->Opt4_Click();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
        QWidget* target = w->TxB->viewport();
        // The event goes to the description's viewport at (10,10), with the matching global
        // position; sendEvent delivers it at once.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), target->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(target, &event);
        // The menu opened by the event is the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        // The shortcut after the tab and the mnemonic '&' are dropped: "&Copy\tCtrl+C" becomes
        // "Copy".
        for (QAction* a : menu->actions()) texts << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        // Closing it keeps this menu from being the popup found in the next language's run.
        menu->close();
        EXPECT_TRUE(texts.contains(QLatin1String(c.copy))) << texts.join(u',').toStdString();
        EXPECT_FALSE(texts.contains(QLatin1String(c.other))) << texts.join(u',').toStdString();
    }
}

// ---- fit at 1x -----------------------------------------------------------------

// Where the ink of text falls when drawn into a box of the given size with the
// given flags, as Qt draws captions, but without clipping: relative to the box.
QRect ink(const QString& text, const QFont& font, QSize box, int flags) {
    // The margin is at least 64 pixels or the box width, so overflowing ink still lands on the
    // image: a box of 80x20 gets a margin of 80 and a 240x180 image.
    const int margin = std::max(64, box.width());
    QImage img(box + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        // TextDontClip lets the glyphs fall outside the box, where the test can see them.
        p.drawText(QRect(QPoint(margin, margin), box), flags | Qt::TextDontClip, text);
    }
    QRect found;
    // The ink is the bounding box of every pixel darker than gray 160; it stays null if nothing
    // was drawn.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) found |= QRect(x, y, 1, 1);
    // Moved to the box's coordinates, so a negative x means ink left of the box.
    return found.translated(-margin, -margin);
}

// What names the text in failure messages, box is the space it must fit and ink is where it was
// drawn.
struct Fit {
    std::string what;
    QString text;
    QRect ink;
    QSize box;
};

// Fails when nothing was drawn or when any ink lies outside the rectangle from (0,0) of the box's
// size.
void expectFits(const Fit& f) {
    EXPECT_FALSE(f.ink.isNull()) << f.what << ": nothing drawn";
    EXPECT_TRUE(QRect(QPoint(0, 0), f.box).contains(f.ink))
        << f.what << " \"" << f.text.toStdString() << "\": ink " << f.ink.x() << "," << f.ink.y() << " "
        << f.ink.width() << "x" << f.ink.height() << " in a box of " << f.box.width() << "x" << f.box.height();
}

// A button's caption within the part of the button its style gives the text.
Fit buttonFit(QPushButton* b) {
    // The option is filled from the button and given its text, so the style's contents rectangle
    // is the one used when it paints that caption.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    return {b->text().toStdString(), b->text(),
            ink(b->text(), b->font(), contents.size(), Qt::AlignCenter | Qt::TextShowMnemonic), contents.size()};
}

// Every caption and button, in every mode and every language, drawn with its
// own font at 1x: no glyph may fall outside its box, where Qt would clip it.
TEST(TextFit, EveryCaptionAndButtonInEveryLanguage) {
    // Every language the program has, Italian first.
    for (const QString& code : programLanguages()) {
        SCOPED_TRACE(code.toStdString());
        Language language{code};
        QTemporaryDir dir;
        Window w{dir.path()};
        // The measurement is made at scale 1, where the boxes are their layout size.
        ASSERT_EQ(w->Pc0->client()->scale(), 1.0);
        std::vector<Fit> fits;
        // Every push button with a caption, through the style's contents rectangle.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (!b->text().isEmpty()) fits.push_back(buttonFit(b));

        // Labels: the layout's fonts; word-wrapped from the top as the labels draw.
        const struct {
            // Each label with the point size it is laid out with; Lab2 takes the size from its own
            // style.
            Label* label;
            double points;
            Qt::Alignment align;
        } labels[] = {{w->Label2, 13.5, Qt::AlignLeft},
                      {w->Label4, 9.75, Qt::AlignLeft},
                      {w->Lab2, w->Lab2->style().points, Qt::AlignLeft},
                      {w->Label1, 13.5, Qt::AlignLeft},
                      {w->Label3, 18, Qt::AlignLeft},
                      {w->Lab6, 18, Qt::AlignHCenter},
                      {w.form->instruments().speedCaption(), 8.25, Qt::AlignHCenter}};
        // A label's box is its bounds; its caption is drawn in "MS Sans Serif" at the given size,
        // from the top and word-wrapped.
        const auto labelFit = [&fits](Label* l, double points, Qt::Alignment align) {
            const QSize box = l->bounds().size();
            fits.push_back({l->caption().toStdString(), l->caption(),
                            ink(l->caption(), elementFont("MS Sans Serif", points), box,
                                int(align | Qt::AlignTop | Qt::TextWordWrap)),
                            box});
        };
        for (const auto& l : labels) labelFit(l.label, l.points, l.align);

        // The title and the description of every mode; the description's
        // lines must neither wrap nor run under the panel's edge.
        const int textLeft = w->TxB->frameWidth() + int(w->TxB->document()->documentMargin());
        // The width left to a description line runs from that offset to the right edge of Pc8's
        // client: for example a client 400 wide with TxB at x 10 and an offset of 5 leaves 385.
        const QSize shown(w->Pc8->client()->width() - w->TxB->x() - textLeft, w->Pc8->client()->height());
        for (int n = 0; n < 8; ++n) {
            // Every mode's title is checked in Lab6; modes 0 and 1 skip the description.
            clickMode(*w.form, n);
            labelFit(w->Lab6, 18, Qt::AlignHCenter);
            if (n < 2) continue;
            // Each non-blank line is drawn without wrapping, so a line wider than the room fails
            // rather than wrapping.
            for (const QString& line : w->TxB->toPlainText().split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    fits.push_back({"description line", line, ink(line, w->TxB->font(), shown, Qt::AlignLeft), shown});
        }
        for (const Fit& f : fits) expectFits(f);
        // At least 30 texts per language, so an empty window cannot pass.
        EXPECT_GE(fits.size(), 30u);
    }
}

// The part names of the machine picture end before its right edge.
TEST(TextFit, MachinePictureNamesEndInsideThePicture) {
    for (const QString& code : programLanguages()) {
        SCOPED_TRACE(code.toStdString());
        Language language{code};
        // The picture is drawn for the current Language and must be 411 pixels wide for the
        // columns below to mean its edge.
        const QImage picture = machinePicture().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.width(), 411);
        // Any pixel darker than gray 120 in the last four columns counts as ink reaching the edge.
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = picture.width() - 4; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 120;
        EXPECT_EQ(dark, 0) << "text ink at the picture's right edge";
        // The names are there: text pixels left of the edge, in the names' column.
        int text = 0;
        // From column 306 up to those four, more than 200 dark pixels show the names are drawn.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 306; x < picture.width() - 4; ++x) text += qGray(picture.pixel(x, y)) < 120;
        EXPECT_GT(text, 200);
    }
}

// ---- the translation files -------------------------------------------------------

using Texts = QMap<QPair<QString, QString>, QString>;  // (context, Italian) -> translation, null if unfinished

// Maps (context, Italian source) to its translation, reading the file's XML in order; a file that
// cannot open gives an empty map.
Texts readTs(const QString& path) {
    Texts texts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&f);
    QString context, source;
    while (!xml.atEnd()) {
        // End elements and text make this false; the loop just moves on.
        if (!xml.readNextStartElement()) continue;
        // The context's name and the message's source are kept until the next ones replace them,
        // so each translation pairs with the latest of both.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        else if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // A translation with any type attribute, or with no text, is stored as a null string
            // so it counts as unfinished.
            texts.insert({context, source}, type.isEmpty() && !text.isEmpty() ? text : QString());
        }
    }
    return texts;
}

// Every text the sources put through the translation functions has a finished
// translation in every language: a text added without running
// update_translations, or left untranslated, would show in Italian.
TEST(Translations, EveryTextOfTheSourcesIsTranslatedInEveryLanguage) {
    // lupdate gathers every translatable text of src into one file, with Italian as source
    // language and no locations.
    QTemporaryDir dir;
    const QString all = dir.filePath(QStringLiteral("all.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELMORIN_LUPDATE),
                  {QStringLiteral(VELMORIN_SOURCE_DIR "/src"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("it"), QStringLiteral("-ts"), all});
    // Two minutes at most for lupdate.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    const Texts sources = readTs(all);
    // More than 60 texts, so an empty or failed extraction does not pass trivially.
    ASSERT_GT(sources.size(), 60);

    const QDir translations(QStringLiteral(VELMORIN_SOURCE_DIR "/translations"));
    // Every velmorin_*.ts in the translations directory is checked; English must be one of them.
    const QStringList files = translations.entryList({QStringLiteral("velmorin_*.ts")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("velmorin_en.ts")));
    for (const QString& file : files) {
        const Texts translated = readTs(translations.filePath(file));
        // value() gives a null string for a missing key too, so texts absent from a file fail the
        // same as unfinished ones.
        for (auto it = sources.keyBegin(); it != sources.keyEnd(); ++it)
            EXPECT_FALSE(translated.value(*it).isEmpty())
                << file.toStdString() << " has no finished translation of " << it->first.toStdString() << " \""
                << it->second.toStdString()
                << "\" (cmake --build build --target update_translations, then Qt Linguist)";
    }
}

// Each translation has its own action in the desktop entry, started with its
// --language, and its texts in the entry and in the metainfo; no action names
// a language the program does not have.
TEST(Translations, EveryLanguageInTheDesktopEntryAndTheMetainfo) {
    QFile desktop(QStringLiteral(VELMORIN_SOURCE_DIR "/packaging/org.velmorin.Velmorin.desktop"));
    QFile meta(QStringLiteral(VELMORIN_SOURCE_DIR "/packaging/org.velmorin.Velmorin.metainfo.xml"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll()), info = QString::fromUtf8(meta.readAll());
    // MultilineOption makes ^ and $ match at each line; the list is split on ';' and
    // SkipEmptyParts drops the empty part after a trailing ';'.
    const QRegularExpression listed(QStringLiteral("^Actions=(.*)$"), QRegularExpression::MultilineOption);
    const QStringList actions = listed.match(entry).captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList started;  // the languages the listed actions start
    for (const QString& action : actions) {
        // After the action's header, the lazy group skips lines that do not start with '[' until
        // the first Exec=, so the Exec must lie inside that action's own group.
        const QRegularExpression group(QStringLiteral("\\[Desktop Action %1\\]\n(?:[^[\n][^\n]*\n)*?Exec=([^\n]*)")
                                           .arg(QRegularExpression::escape(action)));
        const QString exec = group.match(entry).captured(1);
        EXPECT_FALSE(exec.isEmpty()) << "no Exec line in the action " << action.toStdString();
        // Only an Exec starting with "velmorin --language " counts; section(' ', 2) takes the
        // third field on: "velmorin --language de" gives "de".
        if (exec.startsWith(QLatin1String("velmorin --language "))) started << exec.section(QLatin1Char(' '), 2);
    }
    // The source language needs no action; each other language needs exactly one, its GenericName
    // and Comment keys and its summary, p and li in the metainfo.
    for (const QString& code : programLanguages()) {
        if (code == QLatin1String(kSourceLanguage)) continue;
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(started.count(code), 1) << "an action with --language " << code.toStdString();
        for (const char* key : {"GenericName", "Comment"})
            EXPECT_TRUE(entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), code))) << key;
        for (const char* element : {"summary", "p", "li"})
            EXPECT_TRUE(info.contains(QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), code)))
                << element;
    }
    started.sort();
    // Sorted, the started languages must equal programLanguages() without its first entry,
    // Italian, so an action for a language the program lacks fails here.
    EXPECT_EQ(started, programLanguages().mid(1)) << "an action for a language the program does not have";
}

}  // namespace
