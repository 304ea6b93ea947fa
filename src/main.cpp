// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/display_check.h"
#include "app/display_scale.h"
#include "app/session_bus.h"
#include "app/termination.h"
#include "presenter/scene_presenter.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    // --help and --version need no display: they are answered before Qt starts.
    const CommandLine options = parseCommandLine(programArguments(argc, argv));
    if (options.exit) {
        printText(stdout, options.out);
        printText(stderr, options.err);
        return options.exitCode;
    }
    std::shared_ptr<void> probe;  // the check's own connection, until Qt has one
    if (!displayAvailable(argc, argv, options.language, &probe)) return 1;
    leaveSilentSessionBus(options.language);
    limitScaleFactor();
    const double scaleFactor = takeScaleFactor();
    const std::vector<ScreenScale> screenScales = takeScreenScaleFactors();

    // The options above are the whole command line: Qt's own (-platform,
    // -reverse, -stylesheet) are never taken from it.
    int qtArgc = std::min(argc, 1);
    QApplication app(qtArgc, argv);
    probe.reset();
    endOnTerminationSignals(&app, [](int signal) { QCoreApplication::exit(128 + signal); });
    const QPalette desktop = QApplication::palette();
    configureApplication(app, options.language);
    Form1 window;
    if (desktopAsksHighContrast(qEnvironmentVariable("GTK_THEME"), QIcon::themeName()))
        followDesktopPalette(&window, desktop);
    window.palettes->set(paletteNamed(options.palette).value_or(Palette::Classic));
    window.presenter().setDisplayScale(displayScale(scaleFactor, screenScales, window.screen()));
    window.presenter().setZoom(options.zoom);
    window.Form_Load();
    if (options.fullScreen) window.presenter().setFullScreen(true);
    else window.presenter().showCentred();
    return app.exec();
}
