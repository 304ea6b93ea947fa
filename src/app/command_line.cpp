// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "app/language.h"
#include "app/message_math.h"
#include "elements/colour_scheme.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>

namespace {

// "classic (classici, il predefinito), projector (per il proiettore), ..."
QString paletteChoices(const QTranslator& texts) {
    QStringList choices;
    for (const PaletteRow& row : kPalettes)
        choices << QStringLiteral("%1 (%2)").arg(QLatin1String(row.name),
                                                 programText(texts, "CommandLine", row.helpText));
    return choices.join(QStringLiteral(", "));
}

// Kept as one value so that makeOptions builds the six options once, in one language, and the
// parser and errorText's search through optionList see the same objects.
struct Options {
    QCommandLineOption help, version, fullScreen, zoom, language, palette;
};

// The options, described in the language of texts.
Options makeOptions(const QTranslator& texts) {
    // QT_TRANSLATE_NOOP only marks each Italian source for the translation tools and leaves it
    // unchanged; say does the lookup in texts at run time.
    const auto say = [&texts](const char* source) { return programText(texts, "CommandLine", source); };
    // The options given a value name (zoom, language, palette) are the ones that take a value;
    // errorText tells them apart from help, version and fullscreen by that name alone.
    return {
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           say(QT_TRANSLATE_NOOP("CommandLine", "Mostra questo aiuto ed esce."))),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           say(QT_TRANSLATE_NOOP("CommandLine", "Mostra la versione ed esce."))),
        QCommandLineOption(
            QStringLiteral("fullscreen"),
            say(QT_TRANSLATE_NOOP("CommandLine", "Apre la finestra a schermo intero (F11 alterna, Esc esce)."))),
        QCommandLineOption(
            QStringLiteral("zoom"),
            say(QT_TRANSLATE_NOOP("CommandLine",
                                  "Ingrandimento della finestra, da %1 a %2 (Ctrl + e Ctrl - lo cambiano)."))
                .arg(kMinZoom)
                .arg(kMaxZoom),
            say(QT_TRANSLATE_NOOP("CommandLine", "percento"))),
        QCommandLineOption(QStringLiteral("language"),
                           say(QT_TRANSLATE_NOOP("CommandLine", "Lingua dei testi: %1 (senza l'opzione: %2)."))
                               .arg(programLanguages().join(QStringLiteral(", ")), QLatin1String(kSourceLanguage)),
                           say(QT_TRANSLATE_NOOP("CommandLine", "lingua"))),
        QCommandLineOption(QStringLiteral("palette"),
                           say(QT_TRANSLATE_NOOP("CommandLine", "Colori della scena: %1.")).arg(paletteChoices(texts)),
                           say(QT_TRANSLATE_NOOP("CommandLine", "colori"))),
    };
}

// Both the parser and errorText's search take the options from here, so an option added to Options
// must be added here too.
QList<QCommandLineOption> optionList(const Options& o) {
    return {o.help, o.version, o.fullScreen, o.zoom, o.language, o.palette};
}

void addOptions(QCommandLineParser& parser, const Options& o) { parser.addOptions(optionList(o)); }

// Qt words the heading lines of its help itself, and before the application
// object exists it cannot translate them: they are put in the chosen language here.
QString helpText(const QString& name, const QTranslator& texts) {
    // A parser of its own, built only to get Qt's help layout with every description already in
    // the chosen language.
    QCommandLineParser parser;
    parser.setApplicationDescription(programText(
        texts, "CommandLine",
        QT_TRANSLATE_NOOP("CommandLine",
                          "Animazione dell'induzione elettromagnetica nelle piccole macchine elettriche.")));
    addOptions(parser, makeOptions(texts));
    QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    lines[0] = programText(texts, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Uso: %1 [opzioni]")).arg(name);
    // The heading is the line after the first empty one; with no empty line indexOf gives -1,
    // heading becomes 0, and the first line is left as set above.
    const qsizetype heading = lines.indexOf(QString()) + 1;
    if (heading > 0 && heading < lines.size())
        lines[heading] = programText(texts, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Opzioni:"));
    return lines.join(QLatin1Char('\n'));
}

// Qt words its messages itself, in English before the application object
// exists; the program says them in its own language. Unknown options: the
// first few, printable.
QString errorText(const QCommandLineParser& parser, const QStringList& args, const QList<QCommandLineOption>& all,
                  const QTranslator& texts) {
    const auto say = [&texts](const char* source) { return programText(texts, "CommandLine", source); };
    // With five unknown names, three are shown and then an ellipsis.
    constexpr qsizetype kShown = 3;
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return say(QT_TRANSLATE_NOOP("CommandLine", "opzione sconosciuta '%1'.")).arg(printable(unknown[0]));
    if (unknown.size() > 1) {
        QStringList shown;
        for (const QString& o : unknown.first(std::min(kShown, unknown.size()))) shown << printable(o);
        if (unknown.size() > kShown) shown << QStringLiteral("\u2026");
        return say(QT_TRANSLATE_NOOP("CommandLine", "opzioni sconosciute: %1.")).arg(shown.join(QStringLiteral(", ")));
    }
    // A value missing at the end, or given to an option that takes none.
    for (qsizetype i = 1; i < args.size() && args[i] != QLatin1String("--"); ++i) {
        // Only long options are checked here; short ones such as -h take no value and are left to
        // the fallback below.
        if (!args[i].startsWith(QLatin1String("--"))) continue;
        // For "--zoom=150" the name is "zoom" and given is true; for "--fullscreen=1" the option
        // takes no value, so the message below is returned.
        const QString name = args[i].mid(2).section(QLatin1Char('='), 0, 0);
        const bool given = args[i].contains(QLatin1Char('='));
        const auto option = std::find_if(all.cbegin(), all.cend(),
                                         [&name](const QCommandLineOption& o) { return o.names().contains(name); });
        if (option == all.cend()) continue;
        const bool takesValue = !option->valueName().isEmpty();
        const QString shown = printable(QStringLiteral("--") + name);
        if (!takesValue && given)
            return say(QT_TRANSLATE_NOOP("CommandLine", "l'opzione '%1' non prende un valore.")).arg(shown);
        // For "velmorin --zoom", i becomes 2, equal to the size, so the value is missing;
        // otherwise the increment skips the value so it is not read as an option name.
        if (takesValue && !given && ++i == args.size())
            return say(QT_TRANSLATE_NOOP("CommandLine", "manca il valore dopo '%1'.")).arg(shown);
    }
    // Everything after "--" comes here: the program takes no files and no other arguments.
    const QStringList extra = parser.positionalArguments();
    // Also reached when parse succeeded but positional arguments were found, which
    // parseCommandLine refuses too.
    if (!extra.isEmpty())
        return say(QT_TRANSLATE_NOOP("CommandLine", "argomento non previsto '%1' (il programma non ne prende)"))
            .arg(printable(extra[0]));
    // Anything not recognised above falls back to Qt's own English text, passed through printable
    // with four times kEchoedLength.
    return printable(parser.errorText(), 4 * kEchoedLength);
}

// The last value given to --language before "--", read ahead of the parser so
// that its errors, whatever comes before or after, are in that language.
QString languageAsked(const QStringList& args) {
    QString asked;
    // The last occurrence wins: "--language en --language=DE " gives "de"; a "--language" with
    // nothing after it is ignored.
    for (qsizetype i = 1; i < args.size() && args[i] != QLatin1String("--"); ++i) {
        if (args[i] == QLatin1String("--language") && i + 1 < args.size()) asked = args[++i];
        else if (args[i].startsWith(QLatin1String("--language="))) asked = args[i].mid(11);
    }
    return asked.trimmed().toLower();
}

}  // namespace

CommandLine parseCommandLine(const QStringList& args) {
    // A fixed name, not argv[0], so messages and help read the same however the program was
    // started.
    const QString name = QStringLiteral("velmorin");
    QTranslator texts;
    // A language the program does not have is refused below, in Italian.
    if (const QString asked = languageAsked(args); !asked.isEmpty()) loadProgramTexts(texts, asked);
    const Options options = makeOptions(texts);
    QCommandLineParser parser;
    addOptions(parser, options);

    CommandLine c;
    // Marks the result as final with the given exit code and error text and returns a copy of it.
    const auto stop = [&c](int code, const QString& err) {
        c.exit = true;
        c.exitCode = code;
        c.err = err;
        return c;
    };
    // Parse errors and stray arguments exit with code 1; bad option values below exit with code 2.
    if (!parser.parse(args) || !parser.positionalArguments().isEmpty())
        return stop(
            1, name + QStringLiteral(": ") + errorText(parser, args, optionList(options), texts) + QLatin1Char('\n'));
    // Checked before help and version, so "--help --language en" prints help in English, and an
    // unknown language stops with code 2 even when help was asked.
    if (parser.isSet(options.language)) {
        const QString value = parser.value(options.language);
        const QString code = value.trimmed().toLower();
        if (!loadProgramTexts(texts, code))
            return stop(
                2, programText(texts, "CommandLine",
                               QT_TRANSLATE_NOOP("CommandLine", "%1: --language vuole una lingua tra %2, non '%3'.\n"))
                       .arg(name, programLanguages().join(QStringLiteral(", ")), printable(value)));
        c.language = code;
    }
    // Help and version exit with code 0 and put their text in out, not err; help is checked first
    // when both are given.
    if (parser.isSet(options.help)) {
        c.exit = true;
        c.out = helpText(name, texts);
        return c;
    }
    if (parser.isSet(options.version)) {
        c.exit = true;
        c.out = name + QStringLiteral(" " VELMORIN_VERSION "\n");
        return c;
    }
    c.fullScreen = parser.isSet(options.fullScreen);
    if (parser.isSet(options.zoom)) {
        bool ok = false;
        const QString value = parser.value(options.zoom);
        // Surrounding spaces are allowed: " 150 " gives 150, while "150%" fails toInt and "99" is
        // below kMinZoom.
        const int percent = value.trimmed().toInt(&ok);
        if (!ok || percent < kMinZoom || percent > kMaxZoom)
            return stop(2, programText(texts, "CommandLine",
                                       QT_TRANSLATE_NOOP("CommandLine",
                                                         "%1: --zoom vuole un numero intero da %2 a %3, non '%4'.\n"))
                               .arg(name)
                               .arg(kMinZoom)
                               .arg(kMaxZoom)
                               .arg(printable(value)));
        c.zoom = percent;
    }
    if (parser.isSet(options.palette)) {
        const QString value = parser.value(options.palette);
        // The value is matched and stored trimmed and lower-cased, so "Classic " selects classic.
        if (!paletteNamed(value.trimmed().toLower()))
            return stop(2, programText(texts, "CommandLine",
                                       QT_TRANSLATE_NOOP("CommandLine", "%1: --palette vuole uno tra %2, non '%3'.\n"))
                               .arg(name, paletteNames().join(QStringLiteral(", ")), printable(value)));
        c.palette = value.trimmed().toLower();
    }
    return c;
}
