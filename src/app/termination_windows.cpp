// SPDX-License-Identifier: MIT
// Windows asks a window to close through its window messages, which Qt
// turns into a close event; only Ctrl+C or Ctrl+Break in the console the
// program was started from would end it at once.
#include "app/termination.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <windows.h>

#include <csignal>

namespace {

// The console handler runs on a thread of its own and reaches only this.
QPointer<QObject> receiver;
std::function<void(int)> ending;

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (receiver)
        QMetaObject::invokeMethod(
            receiver, [] { ending(SIGINT); }, Qt::QueuedConnection);
    return TRUE;
}

}  // namespace

void endOnTerminationSignals(QObject* owner, std::function<void(int)> end) {
    receiver = owner;
    ending = std::move(end);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    QObject::connect(owner, &QObject::destroyed, [] { SetConsoleCtrlHandler(onConsoleEvent, FALSE); });
}
