// SPDX-License-Identifier: MIT
// The program's options, read before any window or display is needed.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    bool fullScreen = false;
    int zoom = 100;                           // percent
    QString language = QStringLiteral("it");  // of every text the program shows
    QString palette = QStringLiteral("classic");  // one of the scene's palettes
    // Set when the program is to stop at once: the text to print and the exit code.
    bool exit = false;
    int exitCode = 0;
    QString out, err;
};

inline constexpr int kMinZoom = 100, kMaxZoom = 300;

// args: the whole command line, the program's name first.
CommandLine parseCommandLine(const QStringList& args);
