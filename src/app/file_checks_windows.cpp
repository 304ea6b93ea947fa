// SPDX-License-Identifier: MIT
#include "app/file_checks_windows.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

// Windows keeps these names for devices in every folder, whatever follows the dot.
bool isDeviceName(const QString& fileName) {
    const QString base = fileName.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(base)) return true;
    return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base.at(3) >= QLatin1Char('1') && base.at(3) <= QLatin1Char('9');
}

}  // namespace

bool isOtherThanAFile(const QString& path) {
    const QFileInfo file(path);
    if (isDeviceName(file.fileName())) return true;
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// NTFS and FAT hold 255 UTF-16 units in one name.
bool temporaryNameTooLong(const QString& path, qsizetype suffix) {
    return QFileInfo(path).fileName().size() + suffix > 255;
}
