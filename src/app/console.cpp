// SPDX-License-Identifier: MIT
#include "app/console.h"

QStringList programArguments(int argc, char** argv) {
    QStringList args;
    // Every element, argv[0] included, decoded from the locale's 8-bit encoding.
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Encodes text in the local 8-bit encoding before writing.
void printText(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }
