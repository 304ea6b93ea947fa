// SPDX-License-Identifier: MIT
#include "app/termination.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler reaches nothing but static storage: the write end of the pipe.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int signal) {
    // write may change errno, which the interrupted code may be about to read, so it is put back.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (writeEnd >= 0) {
        const ssize_t n = ::write(writeEnd, &byte, 1);
        (void)n;
    }
    errno = saved;
}

void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

}  // namespace

void endOnTerminationSignals(QObject* owner, std::function<void(int)> end) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return;
    // This is set before the handlers are installed at the end, so the first signal already finds
    // the pipe.
    writeEnd = ends[0];
    auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [readEnd = ends[1], end = std::move(end)] {
        unsigned char byte = 0;
        // One byte is read per activation; a second signal's byte makes the notifier fire again.
        if (::read(readEnd, &byte, 1) == 1) end(byte);
    });
    QObject::connect(notifier, &QObject::destroyed, [pipe0 = ends[0], pipe1 = ends[1]] {
        // Default actions come back before the ends are closed, so a later signal ends the program
        // as before instead of writing to a closed end.
        handleSignals(SIG_DFL);
        writeEnd = -1;
        ::close(pipe0);
        ::close(pipe1);
    });
    handleSignals(onSignal);
}
