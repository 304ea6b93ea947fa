// SPDX-License-Identifier: MIT
#include "export/export_math.h"

#include "scope/scope_math.h"
#include "scope/scope_measure_math.h"
#include "scope/time_base.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <map>

QString proposedFileName(const QString& winding, const QDateTime& when, const QString& suffix) {
    QString name = winding;
    name.remove(QLatin1Char(' '));
    return name + when.toString(QStringLiteral("_yyyy-MM-dd_HH-mm-ss.")) + suffix;
}

CsvFormat csvFormat(const QString& language) {
    if (QLocale(language).decimalPoint() == QLatin1String(",")) return {u';', u','};
    return {u',', u'.'};
}

QByteArray tracesCsv(const TraceRecord& record, const TraceHeader& header, const CsvFormat& format) {
    static const char* const names[3] = {QT_TRANSLATE_NOOP("Export", "L1 (div)"),
                                         QT_TRANSLATE_NOOP("Export", "L2 (div)"),
                                         QT_TRANSLATE_NOOP("Export", "L3 (div)")};
    static const char* const fluxNames[3] = {QT_TRANSLATE_NOOP("Export", "L1 flusso (u·s)"),
                                             QT_TRANSLATE_NOOP("Export", "L2 flusso (u·s)"),
                                             QT_TRANSLATE_NOOP("Export", "L3 flusso (u·s)")};
    const QString crlf = QStringLiteral("\r\n");
    const QChar sep = format.separator;
    const auto field = [sep](QString text) {
        if (!text.contains(sep) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) return text;
        return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    const auto number = [&format](QString text) { return text.replace(u'.', format.decimal); };
    // The byte order mark tells a spreadsheet the text is UTF-8.
    QString out = QChar(0xFEFF);
    out += QStringLiteral("Velmorin") + sep + field(header.version) + crlf;
    out += field(QCoreApplication::translate("Export", "Avvolgimento")) + sep + field(header.winding) + crlf;
    out += field(QCoreApplication::translate("Export", "Velocità")) + sep + QString::number(header.speed) + crlf;
    out += field(QCoreApplication::translate("Export", "Amplificazione")) + sep + field(header.gain) + crlf;
    out += field(QCoreApplication::translate("Export", "Accoppiamento")) + sep + field(header.coupling) + crlf;
    if (!header.timeBase.isEmpty())
        out += field(QCoreApplication::translate("Export", "Base dei tempi")) + sep + field(header.timeBase) + crlf;
    out += field(QCoreApplication::translate("Export", "Tracce")) + sep +
           field(QCoreApplication::translate("Export", "altezza sopra l'asse, in divisioni dello schermo")) + crlf +
           crlf;

    out += field(QCoreApplication::translate("Export", "tempo (s)"));
    std::map<int16_t, std::array<const TraceRecord::Point*, 3>> rows;
    for (int ch = 0; ch < 3; ++ch) {
        if (!header.shown[ch]) continue;
        out += sep + field(QCoreApplication::translate("Export", names[ch]));
        for (const TraceRecord::Point& p : record.points(ch)) rows[p.x][ch] = &p;
    }
    // The flux beside the voltage: e = -dPhi/dt.
    for (int ch = 0; ch < 3; ++ch)
        if (header.shown[ch]) out += sep + field(QCoreApplication::translate("Export", fluxNames[ch]));
    out += crlf;
    for (const auto& [x, points] : rows) {
        out += number(QString::number(x * header.secondsPerPixel, 'f', 3));
        for (int ch = 0; ch < 3; ++ch) {
            if (!header.shown[ch]) continue;
            out += sep;
            // In the readouts' divisions; six digits drop the float's noise.
            if (points[ch]) out += number(QString::number(double(kScopeAxisY - points[ch]->y) / kScopeDivY, 'g', 6));
        }
        for (int ch = 0; ch < 3; ++ch) {
            if (!header.shown[ch]) continue;
            out += sep;
            if (points[ch]) out += number(QString::number(points[ch]->flux, 'g', 6));
        }
        out += crlf;
    }
    return out.toUtf8();
}
