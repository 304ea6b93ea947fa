// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include "elements/colour_scheme.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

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
    const QCommandLineOption palette(
        QStringLiteral("palette"),
        QCoreApplication::translate("CommandLine",
                                    "Colori della scena: %1 (classici, il predefinito), %2 (per il "
                                    "proiettore) o %3 (per chi confonde i colori).")
            .arg(paletteNames().at(0), paletteNames().at(1), paletteNames().at(2)),
        QStringLiteral("colori"));
    parser.addOptions({help, version, fullScreen, zoom, palette});

    CommandLine c;
    if (!parser.parse(args)) {
        c.exit = true;
        c.exitCode = 1;
        c.err = name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n');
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
                        .arg(value);
            return c;
        }
        c.zoom = percent;
    }
    if (parser.isSet(palette)) {
        c.palette = parser.value(palette);
        if (!paletteNamed(c.palette)) {
            c.exit = true;
            c.exitCode = 2;
            c.err = QCoreApplication::translate("CommandLine", "%1: --palette vuole %2, %3 o %4, non '%5'.\n")
                        .arg(name, paletteNames().at(0), paletteNames().at(1), paletteNames().at(2), c.palette);
            return c;
        }
    }
    return c;
}
