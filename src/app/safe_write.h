// SPDX-License-Identifier: MIT
// A file replaced whole or not at all, and only where a file belongs.
#pragma once

#include <QByteArray>
#include <QString>

enum class SaveOutcome { Saved, NotRegular, NameTooLong, FolderShut, DiskFull, Failed };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    QString detail;  // the system's words for a failure it does not name
    bool ok() const { return outcome == SaveOutcome::Saved; }
};

// Writes data beside path and renames it over path when complete. Refuses a
// target that, links followed, is not a regular file (a device, a FIFO, a
// socket, a folder), and a name too long for the temporary beside it.
SaveResult saveAtomically(const QString& path, const QByteArray& data);

// What the user is told, every name as plain, printable text.
QString saveFailureText(const SaveResult& result, const QString& path);
