// SPDX-License-Identifier: MIT
// The command line and the lines the program prints before its window:
// the terminal's encoding on Linux; on Windows, where a windowed program has
// no console of its own, the console it was started from, if any.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// The program's arguments, argv[0] included, as the system passed them.
QStringList programArguments(int argc, char** argv);

// Writes text whole to stream (stdout or stderr).
void printText(std::FILE* stream, const QString& text);
