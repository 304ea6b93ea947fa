// SPDX-License-Identifier: MIT
// Values from outside (options, environment variables) as they may be
// echoed in a one-line message on a terminal.
#pragma once

#include <QString>
#include <QStringView>

inline constexpr qsizetype kEchoedLength = 80;

// The value with every control and format character escaped (\n, \t, \e,
// \xNN, \uNNNN: no terminal sequence, no line break, no hidden reordering)
// and cut to at most max characters, an ellipsis ending a cut one.
QString printable(QStringView value, qsizetype max = kEchoedLength);
// The same for bytes of the local encoding (an environment variable's value).
QString printable(const QByteArray& value, qsizetype max = kEchoedLength);
