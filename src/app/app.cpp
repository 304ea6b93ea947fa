// SPDX-License-Identifier: MIT
#include "app/app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

void configureApplication(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    QApplication::setPalette(app.style()->standardPalette());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmorin.Velmorin"));

    // The interface is Italian whatever the locale, Qt's own texts too. Without
    // the translations installed they stay English and nothing else changes.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else delete qtTexts;
}
