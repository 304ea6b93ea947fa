// SPDX-License-Identifier: MIT
#include "app/file_name_math.h"

#include "app/message_math.h"

#include <algorithm>
#include <limits>

QString shownFileName(QStringView name, qsizetype max) {
    max = std::max<qsizetype>(max, 3);
    // Escaped in full first: the cut counts what is shown.
    const QString all = printable(name, std::numeric_limits<int>::max());
    if (all.size() <= max) return all;
    qsizetype head = (max - 1) / 2, tail = max - 1 - head;
    // Never half a surrogate pair on either side of the cut.
    if (all.at(head - 1).isHighSurrogate()) --head;
    if (all.at(all.size() - tail).isLowSurrogate()) --tail;
    return all.left(head) + QStringLiteral("\u2026") + all.right(tail);
}

QString shownFolder(QStringView folder, qsizetype max) { return shownFileName(folder, max); }
