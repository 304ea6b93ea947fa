// SPDX-License-Identifier: MIT
#include "app/console.h"

#include <windows.h>

#include <io.h>
#include <shellapi.h>

namespace {

bool isHandle(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

// A windowed program started from a console still answers --help there;
// output sent to a file or pipe stays where it was sent.
void joinParentConsole() {
    const bool outKept = isHandle(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool errKept = isHandle(GetStdHandle(STD_ERROR_HANDLE));
    if ((outKept && errKept) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!outKept) (void)std::freopen("CONOUT$", "w", stdout);
    if (!errKept) (void)std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

// argv comes in the ANSI code page, which cannot hold every file name:
// the wide command line can.
QStringList programArguments(int, char**) {
    joinParentConsole();
    QStringList args;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) args << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
    return args;
}

// A console shows UTF-16 whatever its code page; a file or pipe gets UTF-8.
void printText(std::FILE* stream, const QString& text) {
    if (text.isEmpty()) return;
    std::fflush(stream);
    const HANDLE h = HANDLE(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (isHandle(h) && GetConsoleMode(h, &mode)) {
        const std::wstring wide = text.toStdWString();
        DWORD written = 0;
        WriteConsoleW(h, wide.data(), DWORD(wide.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
