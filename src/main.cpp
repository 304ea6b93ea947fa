// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/command_line.h"
#include "app/display_scale.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include <cstdio>

int main(int argc, char** argv) {
    // --help and --version need no display: they are answered before Qt starts.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = parseCommandLine(args);
    if (options.exit) {
        std::fputs(options.out.toLocal8Bit().constData(), stdout);
        std::fputs(options.err.toLocal8Bit().constData(), stderr);
        return options.exitCode;
    }
    limitScaleFactor();
    const double scaleFactor = takeScaleFactor();

    QApplication app(argc, argv);
    const QPalette desktop = QApplication::palette();
    configureApplication(app);
    Form1 window;
    if (desktopAsksHighContrast(qEnvironmentVariable("GTK_THEME"), QIcon::themeName()))
        followDesktopPalette(&window, desktop);
    window.setColourScheme(paletteNamed(options.palette).value_or(Palette::Classic));
    window.setDisplayScale(scaleFactor * desktopScale(window.screen()));
    window.setZoom(options.zoom);
    window.Form_Load();
    if (options.fullScreen) window.setFullScreen(true);
    else window.showCentred();
    return app.exec();
}
