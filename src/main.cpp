// SPDX-License-Identifier: MIT
#include "app/app.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/display_check.h"
#include "app/display_scale.h"
#include "app/platform_guard.h"
#include "app/session_bus.h"
#include "app/termination.h"
#include "presenter/scene_presenter.h"
#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // --help and --version need no display: they are answered before Qt starts.
    const CommandLine options = parseCommandLine(programArguments(argc, argv));
    if (options.exit) {
        printText(stdout, options.out);
        printText(stderr, options.err);
        return options.exitCode;
    }
    std::shared_ptr<void> probe;  // the check's own connection, until Qt has one
    QString platform;
    if (!displayAvailable(argc, argv, options.language, &probe, &platform)) return 1;
    // Qt takes the platform found to start, also where it would not have tried it (a WAYLAND_DISPLAY alone).
    if (!platform.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    leaveSilentSessionBus(options.language);
    limitScaleFactor();
    const double scaleFactor = takeScaleFactor();
    const std::vector<ScreenScale> screenScales = takeScreenScaleFactors();

    // The options above are the whole command line: Qt's own (-platform,
    // -reverse, -stylesheet) are never taken from it.
    int qtArgc = std::min(argc, 1);
    auto guard = std::make_unique<PlatformGuard>(
        platformFailureLine(platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform, options.language));
    QApplication app(qtArgc, argv);
    if (!QGuiApplication::primaryScreen()) guard->fail();
    guard.reset();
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
