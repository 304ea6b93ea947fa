/*
 * Sets the application's look once at start: the Fusion style when Qt can make it, that style's
 * standard palette, and the desktop file name.
 */
#include "shell/app.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void configureApplication(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    QApplication::setPalette(app.style()->standardPalette());
    QGuiApplication::setDesktopFileName(QStringLiteral("velmorin"));
}
