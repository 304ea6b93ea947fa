// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QApplication;
class QPalette;
class QString;
class QWidget;

// Look and names shared by the program and its tests: one style on every
// desktop, so the layout and colours are the same everywhere; every text,
// Qt's own too, in the given language (a code of programLanguages()).
void configureApplication(QApplication& app, const QString& language = QStringLiteral("it"));

// Whether the desktop asks for high contrast. Qt 6.4 has no setting for it:
// GNOME's and GTK's high-contrast themes name themselves in GTK_THEME and in
// the icon theme the platform reports.
bool desktopAsksHighContrast(const QString& gtkTheme, const QString& iconTheme);

// The window's controls take the desktop's palette; the scene (field
// picture, meter, oscilloscope, captions) keeps its own colours.
void followDesktopPalette(QWidget* window, const QPalette& desktop);
