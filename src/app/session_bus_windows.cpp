// SPDX-License-Identifier: MIT
// Windows has no session bus: Qt's accessibility talks to the screen reader
// through UI Automation.
#include "app/session_bus.h"

bool sessionBusAnswers(const QByteArray&, int) { return true; }

void leaveSilentSessionBus(const QString&) {}
