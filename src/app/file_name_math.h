// SPDX-License-Identifier: MIT
// File names as a message shows them: plain, printable and short enough.
#pragma once

#include <QString>
#include <QStringView>

inline constexpr qsizetype kShownNameLength = 60;
inline constexpr qsizetype kShownFolderLength = 100;

// The text with control characters escaped as printable() escapes them and,
// when longer than max, cut in the middle (an ellipsis there): the start and
// the end of a name, its extension included, are what tell it apart.
QString shownFileName(QStringView name, qsizetype max = kShownNameLength);
QString shownFolder(QStringView folder, qsizetype max = kShownFolderLength);
