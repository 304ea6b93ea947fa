// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "elements/accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

void configureApplication(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    QApplication::setPalette(app.style()->standardPalette());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmorin.Velmorin"));
    installSceneAccessibility();

    // The interface is Italian whatever the locale, Qt's own texts too. Without
    // the translations installed they stay English and nothing else changes.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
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
