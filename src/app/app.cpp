// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/language.h"

#include "elements/accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

void keepQtSettingsInMemory() {
    // Qt's own widgets (the file dialog's history) keep state in
    // QtProject.conf; a folder that can never be made keeps it in memory, and
    // nothing is written unless the user asks.
    QFileInfo null(QStringLiteral("/dev/null"));
    const QString nowhere = null.exists() && !null.isDir() ? null.filePath() : QCoreApplication::applicationFilePath();
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nowhere);
}

}  // namespace

void configureApplication(QApplication& app, const QString& language) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    QApplication::setPalette(app.style()->standardPalette());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmorin.Velmorin"));
    installSceneAccessibility();
    keepQtSettingsInMemory();
    QLocale::setDefault(numberLocale(QLocale::system(), language));
    keepProgramLanguage(app, language);

    // The language is the one asked for, never the desktop's: the Italian
    // window is the program's own. Qt's texts follow it where Qt has a
    // translation installed, and otherwise stay English.
    auto* texts = new QTranslator(&app);
    if (language != QLatin1String(kSourceLanguage) && loadProgramTexts(*texts, language))
        QCoreApplication::installTranslator(texts);
    else delete texts;
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else delete qtTexts;
}

bool desktopAsksHighContrast(const QString& gtkTheme, const QString& iconTheme) {
    const auto contrast = [](const QString& name) {
        return name.contains(QLatin1String("contrast"), Qt::CaseInsensitive);
    };
    return contrast(gtkTheme) || contrast(iconTheme);
}

void followDesktopPalette(QWidget* window, const QPalette& desktop) {
    for (QWidget* w : window->findChildren<QAbstractButton*>()) w->setPalette(desktop);
    for (QWidget* w : window->findChildren<QPlainTextEdit*>()) w->setPalette(desktop);
}
