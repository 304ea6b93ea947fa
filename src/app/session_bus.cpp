// SPDX-License-Identifier: MIT
#include "app/session_bus.h"

#include "app/language.h"

#include <QDeadlineTimer>
#include <QTranslator>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket of a "unix:path=" or "unix:abstract=" address; empty for others.
QByteArray socketName(const QByteArray& address, bool& abstract) {
    // Addresses are tried in order and only unix: ones are read; the first path= or abstract= pair
    // wins, so "unix:path=/run/bus" gives "/run/bus" with abstract false.
    for (const QByteArray& one : address.split(';')) {
        if (!one.startsWith("unix:")) continue;
        for (const QByteArray& pair : one.mid(5).split(',')) {
            abstract = pair.startsWith("abstract=");
            if (abstract || pair.startsWith("path=")) return pair.mid(pair.indexOf('=') + 1);
        }
    }
    return {};
}

bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        // The time left is asked for again after each EINTR, so an interrupted poll does not
        // restart the full limit; any returned event, an error or a hangup too, counts as ready.
        const int n = poll(&p, 1, int(deadline.remainingTime()));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

// Connected: whether an answer to the authentication greeting comes in time.
bool answers(int fd, const QDeadlineTimer& deadline) {
    // A D-Bus client sends one NUL byte first, then its uid as decimal text in hex: uid 1000 is
    // sent as 31303030.
    const QByteArray greeting = QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(getuid()).toHex() + "\r\n";
    qsizetype sent = 0;
    while (sent < greeting.size()) {
        if (!waitFor(fd, POLLOUT, deadline)) return false;
        const ssize_t n = ::send(fd, greeting.constData() + sent, size_t(greeting.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) return true;  // closed: Qt fails at once too
        if (n > 0) sent += n;
    }
    // Nothing is read: any data, or a hangup, before the deadline counts as an answer.
    if (!waitFor(fd, POLLIN, deadline)) return false;
    return true;
}

}  // namespace

bool sessionBusAnswers(const QByteArray& address, int timeoutMs) {
    bool abstract = false;
    const QByteArray name = socketName(address, abstract);
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    // A name that is not a local socket, or one too long for sun_path with its leading or trailing
    // NUL, is left to Qt.
    if (name.isEmpty() || size_t(name.size()) + offset >= sizeof to.sun_path) return true;
    std::memcpy(to.sun_path + offset, name.constData(), size_t(name.size()));
    // An abstract name starts after a NUL in sun_path[0] and has no terminator; a path counts its
    // terminating NUL, which is present because to was zeroed.
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(name.size()) + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return true;
    // One deadline covers both the connection and the greeting.
    const QDeadlineTimer deadline(timeoutMs);
    bool ok = true;
    // A refused or missing socket leaves ok true: nothing listens, and Qt gives up at once.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), length) == 0) ok = answers(fd, deadline);
    else if (errno == EINPROGRESS || errno == EAGAIN) ok = waitFor(fd, POLLOUT, deadline) && answers(fd, deadline);
    ::close(fd);
    return ok;
}

void leaveSilentSessionBus(const QString& language) {
    if (sessionBusAnswers(qgetenv("DBUS_SESSION_BUS_ADDRESS"))) return;
    QTranslator texts;
    loadProgramTexts(texts, language);
    const QString line = programText(texts, "Display",
                                     QT_TRANSLATE_NOOP("Display",
                                                       "%1: il bus di sessione non risponde; la finestra si apre senza "
                                                       "accessibilità per i lettori di schermo."))
                             .arg(QStringLiteral("velmorin"));
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    // An address no transport takes: Qt's connection fails at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
