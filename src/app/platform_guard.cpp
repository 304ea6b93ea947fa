// SPDX-License-Identifier: MIT
#include "app/platform_guard.h"

#include "app/language.h"
#include "app/message_math.h"

#include <QByteArray>
#include <QList>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Set before Qt starts and read by the handlers below; one guard at a time.
QByteArray failureLine;
// Qt's messages held back while the guard lives, each ending in a newline.
QList<QByteArray> heldBack;

[[noreturn]] void endWithTheLine() {
    std::fwrite(failureLine.constData(), 1, size_t(failureLine.size()), stderr);
    std::fflush(stderr);
    // _Exit skips atexit handlers and static destructors, so neither Qt nor the held messages
    // print anything after the line, and no core is dumped.
    std::_Exit(1);
}

void onAbort(int) { endWithTheLine(); }

void holdBack(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Qt aborts after a fatal message; ending here first puts the program's line in place of Qt's.
    if (type == QtFatalMsg) endWithTheLine();
    heldBack << text.toLocal8Bit() + '\n';
}

}  // namespace

PlatformGuard::PlatformGuard(const QString& line) {
    failureLine = line.toLocal8Bit();
    heldBack.clear();
    previous_ = qInstallMessageHandler(holdBack);
    std::signal(SIGABRT, onAbort);
}

PlatformGuard::~PlatformGuard() {
    // Back to the default action, not whatever handler was there before the guard.
    std::signal(SIGABRT, SIG_DFL);
    qInstallMessageHandler(previous_);
    for (const QByteArray& text : heldBack) std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    heldBack.clear();
}

void PlatformGuard::fail() {
    heldBack.clear();
    endWithTheLine();
}

QString platformFailureLine(const QString& platform, const QString& language) {
    QTranslator texts;
    loadProgramTexts(texts, language);
    // The platform name is escaped and cut by printable, and the newline the constructor expects
    // is added.
    return programText(texts, "Display",
                       QT_TRANSLATE_NOOP("Display",
                                         "%1: la piattaforma '%2' di Qt non è partita; avviarlo da una "
                                         "sessione grafica X11 o Wayland (QT_QPA_PLATFORM=xcb o wayland)"))
               .arg(QStringLiteral("velmorin"), printable(platform)) +
           QLatin1Char('\n');
}
