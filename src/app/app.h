// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QApplication;

// Look and names shared by the program and its tests: one style on every
// desktop, so the layout and colours are the same everywhere; every text,
// Qt's own too, in the given language (a code of programLanguages()).
void configureApplication(QApplication& app, const QString& language = QStringLiteral("it"));
