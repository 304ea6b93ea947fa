// SPDX-License-Identifier: MIT
// A session bus that takes connections and never answers (a stuck
// dbus-daemon) would hold Qt's accessibility bridge, and the window, for
// minutes: it is asked first, with a short time limit.
#pragma once

#include <QByteArray>
#include <QString>

inline constexpr int kBusAnswerMs = 500;

// False when the bus at address (DBUS_SESSION_BUS_ADDRESS) takes a
// connection but does not answer its greeting within timeoutMs. True when it
// answers, when nothing listens (Qt then gives up at once) and for
// addresses other than a local socket.
bool sessionBusAnswers(const QByteArray& address, int timeoutMs = kBusAnswerMs);

// When the session bus does not answer: says so in one line on stderr, in the
// language given, and keeps Qt (its accessibility bridge included) off it.
void leaveSilentSessionBus(const QString& language);
