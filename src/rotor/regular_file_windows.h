// SPDX-License-Identifier: MIT
// Reading a whole file as Windows decides what a file is.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of path, read in binary, or nothing when what opens there is not
// a file on a disk (a device, a pipe) or is larger than maxBytes.
QByteArray readDiskFile(const QString& path, qint64 maxBytes);
