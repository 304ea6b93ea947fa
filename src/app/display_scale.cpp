// SPDX-License-Identifier: MIT
#include "app/display_scale.h"

#include "app/scale_math.h"

#include <QByteArray>
#include <QScreen>
#include <QString>

#include <cstdio>

double takeScaleFactor() {
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return ok && f >= 0.5 && f <= 5.0 ? f : 1.0;
}

double desktopScale(const QScreen* screen) {
    if (!screen) return 1.0;
    const double s = screen->logicalDotsPerInch() / 96.0;
    return s >= 0.5 && s <= 5.0 ? s : 1.0;
}

void limitScaleFactor() {
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    if (given.isEmpty()) return;  // Qt's default
    const ScaleFactorChoice choice = chooseScaleFactor(given.toStdString());
    if (!choice.refused) return;
    std::fputs(scaleFactorRefusal(given.toStdString(), choice.factor).c_str(), stderr);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.factor));
}
