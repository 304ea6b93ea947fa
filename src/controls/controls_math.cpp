// SPDX-License-Identifier: MIT
#include "controls/controls_math.h"

#include "induction/induction_math.h"

#include <QCoreApplication>

#include <cmath>

QString speedTip(bool faster, double speed) {
    const QString action = faster ? QStringLiteral("Più veloce") : QStringLiteral("Più lento");
    return QStringLiteral("%1\nVelocità %2 su 10").arg(action).arg(std::lround(speed));
}

QString pitchTip(bool wider, int32_t pitchOffset, const QLocale& locale) {
    const QString action = wider ? QStringLiteral("Allarga la spira") : QStringLiteral("Restringe la spira");
    const QString span = pitchReadout(pitchOffset, locale);
    const QString unit = span == QLatin1String("1") ? QStringLiteral("passo polare") : QStringLiteral("passi polari");
    return QStringLiteral("%1\nOra %2 %3").arg(action, span, unit);
}

QString speedValueText(double speed) {
    return QCoreApplication::translate("Controls", "%1 su 10").arg(std::lround(speed));
}
