// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "app/message_math.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Qt's message names every unknown option in full; ours shows the first few, printable.
QString errorText(const QCommandLineParser& parser) {
    constexpr qsizetype kShown = 3;
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.").arg(printable(unknown[0]));
    if (unknown.size() > 1) {
        QStringList shown;
        for (const QString& o : unknown.first(std::min(kShown, unknown.size()))) shown << printable(o);
        if (unknown.size() > kShown) shown << QStringLiteral("\u2026");
        return QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
            .arg(shown.join(QStringLiteral(", ")));
    }
    // Everything after "--" comes here: the program takes no files and no other arguments.
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty())
        return QCoreApplication::translate("CommandLine", "argomento non previsto '%1' (il programma non ne prende)")
            .arg(printable(extra[0]));
    return printable(parser.errorText(), 4 * kEchoedLength);
}

}  // namespace

CommandLine parseCommandLine(const QStringList& args) {
    const QString name = QStringLiteral("velmorin");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Animazione dell'induzione elettromagnetica nelle piccole macchine elettriche."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Mostra la versione ed esce."));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                        QStringLiteral("Apre la finestra a schermo intero (F11 alterna, Esc esce)."));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Ingrandimento della finestra, da %1 a %2 (Ctrl + e Ctrl - lo cambiano).")
            .arg(kMinZoom)
            .arg(kMaxZoom),
        QStringLiteral("percento"));
    parser.addOptions({help, version, fullScreen, zoom});

    CommandLine c;
    if (!parser.parse(args) || !parser.positionalArguments().isEmpty()) {
        c.exit = true;
        c.exitCode = 1;
        c.err = name + QStringLiteral(": ") + errorText(parser) + QLatin1Char('\n');
        return c;
    }
    if (parser.isSet(help)) {
        c.exit = true;
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), name);
        c.out = text;
        return c;
    }
    if (parser.isSet(version)) {
        c.exit = true;
        c.out = name + QStringLiteral(" " VELMORIN_VERSION "\n");
        return c;
    }
    c.fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(zoom)) {
        bool ok = false;
        const QString value = parser.value(zoom);
        const int percent = value.trimmed().toInt(&ok);
        if (!ok || percent < kMinZoom || percent > kMaxZoom) {
            c.exit = true;
            c.exitCode = 2;
            c.err = QStringLiteral("%1: --zoom vuole un numero intero da %2 a %3, non '%4'.\n")
                        .arg(name)
                        .arg(kMinZoom)
                        .arg(kMaxZoom)
                        .arg(printable(value));
            return c;
        }
        c.zoom = percent;
    }
    return c;
}
