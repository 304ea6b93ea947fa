// SPDX-License-Identifier: MIT
#include "app/display_scale.h"

#include "app/scale_math.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <cstdio>

// Reads QT_SCALE_FACTOR, then removes it and turns Qt's scaling off whatever it held, so Qt never
// applies it; "1.25" gives 1.25, while "7" or "abc" give 1.
double takeScaleFactor() {
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return ok && f >= 0.5 && f <= 5.0 ? f : 1.0;
}

std::vector<ScreenScale> takeScreenScaleFactors() {
    // Qt would apply these even with its own scaling off, as a device pixel ratio.
    const QByteArray given = qgetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Entries come back even when some are refused; the refusal text, built from the raw value and
    // those entries, is only printed.
    std::vector<ScreenScale> screens = parseScreenScales(given.toStdString());
    const std::string refusal = screenScalesRefusal(given.toStdString(), screens);
    if (!refusal.empty()) std::fputs(refusal.c_str(), stderr);
    return screens;
}

double desktopScale(const QScreen* screen) { return screen ? desktopScaleOf(screen->logicalDotsPerInch()) : 1.0; }

double displayScale(double scaleFactor, const std::vector<ScreenScale>& screens, const QScreen* screen) {
    double screenScale = 1.0;
    // Index of the screen in Qt's list, -1 for a null or unlisted screen. An unnamed entry applies
    // to the screen at its own position, a named one to the screen of that name, and since the
    // loop does not stop, the last match wins.
    const int place = int(QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen)));
    for (int i = 0; i < int(screens.size()); ++i) {
        const ScreenScale& s = screens[size_t(i)];
        if (screen && (s.name.empty() ? i == place : QString::fromStdString(s.name) == screen->name()))
            screenScale = s.factor;
    }
    const double desktop = desktopScale(screen);
    // Warns only when the desktop scale differs from logical dpi over 96, that is when
    // desktopScaleOf moved it; the line reports the dpi actually used, desktop times 96.
    if (screen && qEnvironmentVariableIsSet("QT_FONT_DPI") && desktop != screen->logicalDotsPerInch() / 96.0)
        std::fputs(scaleRefusal("QT_FONT_DPI", qgetenv("QT_FONT_DPI").toStdString(), desktop * 96, kMinScaleFactor * 96,
                                kMaxScaleFactor * 96)
                       .c_str(),
                   stderr);
    const CombinedScale combined = combineScales(scaleFactor, screenScale, desktop);
    // The line shows the raw product of the three sources and the factor used instead.
    if (combined.capped)
        std::fputs(qPrintable(QCoreApplication::translate(
                                  "Scale", "velmorin: scala complessiva %1 non valida; uso %2 (ammessi da %3 a %4)\n")
                                  .arg(scaleFactor * screenScale * desktop)
                                  .arg(combined.factor)
                                  .arg(kMinScaleFactor)
                                  .arg(kMaxScaleFactor)),
                   stderr);
    return combined.factor;
}

void limitScaleFactor() {
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    if (given.isEmpty()) return;  // Qt's default
    const ScaleFactorChoice choice = chooseScaleFactor(given.toStdString());
    // Unlike takeScaleFactor, this leaves an acceptable value in place for Qt, and writes the
    // chosen one back only on refusal.
    if (!choice.refused) return;
    std::fputs(scaleFactorRefusal(given.toStdString(), choice.factor).c_str(), stderr);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.factor));
}
