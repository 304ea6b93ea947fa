// SPDX-License-Identifier: MIT
#include "app/message_math.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

namespace {

// Control, format (bidi marks among them), line separator and paragraph separator characters.
bool unsafe(char32_t c) {
    const QChar::Category cat = QChar::category(c);
    return cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line ||
           cat == QChar::Separator_Paragraph;
}

QString escaped(char32_t c) {
    switch (c) {
    case U'\n': return QStringLiteral("\\n");
    case U'\r': return QStringLiteral("\\r");
    case U'\t': return QStringLiteral("\\t");
    case U'\x1b': return QStringLiteral("\\e");
    default: break;
    }
    if (c < 0x100) return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString printable(QStringView value, qsizetype max) {
    max = std::max<qsizetype>(max, 1);
    // Whole pieces only: an escape is never cut in two, nor a surrogate pair.
    QStringList pieces;
    qsizetype length = 0;
    qsizetype i = 0;
    // Runs while length is at most max, so it collects one piece past the limit, which is how a
    // cut is detected.
    while (i < value.size() && length <= max) {
        char32_t c = value[i++].unicode();
        if (QChar::isHighSurrogate(c) && i < value.size() && value[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), value[i++].unicode());
        else if (QChar::isSurrogate(c)) c = 0xFFFD;  // a lone half of a pair
        pieces << (unsafe(c) ? escaped(c) : QString::fromUcs4(&c, 1));
        length += pieces.last().size();
    }
    if (length <= max && i == value.size()) return pieces.join(QString());
    while (!pieces.isEmpty() && length > max - 1) length -= pieces.takeLast().size();
    return pieces.join(QString()) + QStringLiteral("\u2026");
}

// Bytes are decoded from the local 8-bit encoding before escaping.
QString printable(const QByteArray& value, qsizetype max) { return printable(QString::fromLocal8Bit(value), max); }
