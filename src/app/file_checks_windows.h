// SPDX-License-Identifier: MIT
// What a save must refuse before it starts, as Windows decides it: a name
// that is a device (NUL, CON, COM1...) or a folder, and a name with no room
// left for the temporary beside it.
#pragma once

#include <QString>

bool isOtherThanAFile(const QString& path);
bool temporaryNameTooLong(const QString& path, qsizetype suffix);
