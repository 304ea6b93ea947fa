// SPDX-License-Identifier: MIT
#include "controls/controls_math.h"

#include "induction/induction_math.h"

#include <QCoreApplication>

#include <cmath>

// The speed is rounded to the nearest whole number, so 4.5 reads "Velocità 5 su 10".
QString speedTip(bool faster, double speed) {
    const QString action = faster ? QCoreApplication::translate("Controls", "Più veloce")
                                  : QCoreApplication::translate("Controls", "Più lento");
    return action + QLatin1Char('\n') +
           QCoreApplication::translate("Controls", "Velocità %1 su 10").arg(std::lround(speed));
}

QString pitchTip(bool wider, int32_t pitchOffset, const QLocale& locale) {
    const QString action = wider ? QCoreApplication::translate("Controls", "Allarga la spira")
                                 : QCoreApplication::translate("Controls", "Restringe la spira");
    // The span comes from the pitch readout with the same locale, so the tooltip and the readout
    // show the same number.
    const QString span = pitchReadout(pitchOffset, locale);
    // The singular is chosen only when the readout text is exactly "1"; "2" or a decimal such as
    // "1,5" take the plural.
    const QString now = span == QLatin1String("1") ? QCoreApplication::translate("Controls", "Ora %1 passo polare")
                                                   : QCoreApplication::translate("Controls", "Ora %1 passi polari");
    return action + QLatin1Char('\n') + now.arg(span);
}

// Uses the same rounding as speedTip, so the spoken value and the tooltip always agree.
QString speedValueText(double speed) {
    return QCoreApplication::translate("Controls", "%1 su 10").arg(std::lround(speed));
}
