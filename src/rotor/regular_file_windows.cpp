// SPDX-License-Identifier: MIT
#include "rotor/regular_file_windows.h"

#include <QDir>

#include <windows.h>

// Opens for reading with others allowed to read, and only if the path already exists.
QByteArray readDiskFile(const QString& path, qint64 maxBytes) {
    const HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Any failure to open, a missing file included, gives an empty array.
    if (h == INVALID_HANDLE_VALUE) return {};
    // Closes the handle on every return below, the early ones included.
    struct Closer {
        HANDLE h;
        ~Closer() { CloseHandle(h); }
    } closer{h};
    LARGE_INTEGER size{};
    // Decided on what was opened, not on the name.
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size) || size.QuadPart > maxBytes) return {};
    // A full buffer after the loop means the file grew after its size was taken, and the check
    // after the loop refuses it.
    QByteArray bytes(qsizetype(size.QuadPart) + 1, Qt::Uninitialized);  // one more shows the file grew
    qsizetype got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(h, bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr)) return {};
        // Zero bytes read is end of file; a file that shrank meanwhile is kept at what was read.
        if (n == 0) break;
        got += n;
    }
    if (got > size.QuadPart) return {};
    bytes.truncate(got);
    return bytes;
}
