// SPDX-License-Identifier: MIT
// Qt's platform plugin starting: a plugin that is there but cannot start
// (eglfs without a GPU, linuxfb without a frame buffer) makes Qt print its own
// lines and abort. While a guard lives, that ends in the program's one line
// and exit code 1 instead; Qt's other messages of that moment follow it out
// once the guard goes.
#pragma once

#include <QString>
#include <QtMessageHandler>

class PlatformGuard {
public:
    // line: what to print, newline included, should the platform not start.
    explicit PlatformGuard(const QString& line);
    ~PlatformGuard();
    // A platform that started without a screen (linuxfb without a frame
    // buffer) cannot show a window either: the line, and Qt's held messages dropped.
    [[noreturn]] void fail();
    PlatformGuard(const PlatformGuard&) = delete;
    PlatformGuard& operator=(const PlatformGuard&) = delete;

private:
    QtMessageHandler previous_;
};

// The line for platform, in the program's language.
QString platformFailureLine(const QString& platform, const QString& language);
