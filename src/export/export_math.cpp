// SPDX-License-Identifier: MIT
#include "export/export_math.h"

#include "scope/scope_math.h"
#include "scope/scope_measure_math.h"
#include "scope/time_base.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <map>

// Spaces are removed from the winding's caption, then the time and the given suffix are appended;
// e.g. winding "A B" and suffix "png" give "AB_", the time as year-month-day_hour-minute-second,
// then ".png".
QString proposedFileName(const QString& winding, const QDateTime& when, const QString& suffix) {
    QString name = winding;
    name.remove(QLatin1Char(' '));
    return name + when.toString(QStringLiteral("_yyyy-MM-dd_HH-mm-ss.")) + suffix;
}

// Only the language's decimal mark decides: a comma mark gives ';' between fields and ','
// decimals, any other mark gives ',' and '.', so a decimal mark never equals the separator.
CsvFormat csvFormat(const QString& language) {
    if (QLocale(language).decimalPoint() == QLatin1String(",")) return {u';', u','};
    return {u',', u'.'};
}

namespace {

// Every line, settings and data rows alike, ends in CR LF.
const QString kCrlf = QStringLiteral("\r\n");

// A text of the worksheet in the program's language.
QString say(const char* text) { return QCoreApplication::translate("Export", text); }

// A field as a spreadsheet reads it back: quoted where it holds the separator,
// a quote or a line end.
QString field(QString text, QChar sep) {
    // A field with none of the four characters passes unchanged; otherwise each quote is doubled
    // and the whole is wrapped in quotes, e.g. a"b;c with ';' becomes "a""b;c".
    if (!text.contains(sep) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) return text;
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A number in the format's decimal mark; six digits drop the float's noise.
QString number(double value, const CsvFormat& format, char style = 'g', int digits = 6) {
    // Only the '.' is swapped, so in the 'g' style a large value keeps its exponent, e.g. 1.5e+07
    // becomes 1,5e+07 in a comma format.
    return QString::number(value, style, digits).replace(u'.', format.decimal);
}

// The lines every worksheet of ours starts with: the program and the winding.
QString opening(const QString& version, const QString& winding, int speed, QChar sep) {
    // The byte order mark tells a spreadsheet the text is UTF-8.
    QString out = QChar(0xFEFF);
    out += QStringLiteral("Velmorin") + sep + field(version, sep) + kCrlf;
    out += field(say(QT_TRANSLATE_NOOP("Export", "Avvolgimento")), sep) + sep + field(winding, sep) + kCrlf;
    out += field(say(QT_TRANSLATE_NOOP("Export", "Velocità")), sep) + sep + QString::number(speed) + kCrlf;
    return out;
}

}  // namespace

// Titles are translated by say when the worksheet is written, so it follows the language in force
// at that moment.
QByteArray tracesCsv(const TraceRecord& record, const TraceHeader& header, const CsvFormat& format) {
    static const char* const names[3] = {QT_TRANSLATE_NOOP("Export", "L1 (div)"),
                                         QT_TRANSLATE_NOOP("Export", "L2 (div)"),
                                         QT_TRANSLATE_NOOP("Export", "L3 (div)")};
    static const char* const fluxNames[3] = {QT_TRANSLATE_NOOP("Export", "L1 flusso concatenato (u·s)"),
                                             QT_TRANSLATE_NOOP("Export", "L2 flusso concatenato (u·s)"),
                                             QT_TRANSLATE_NOOP("Export", "L3 flusso concatenato (u·s)")};
    static const char* const unitNames[3] = {QT_TRANSLATE_NOOP("Export", "L1 (u)"),
                                             QT_TRANSLATE_NOOP("Export", "L2 (u)"),
                                             QT_TRANSLATE_NOOP("Export", "L3 (u)")};
    const QChar sep = format.separator;
    // The gain, coupling, time base and trace lines follow the shared opening; one blank line ends
    // the settings before the column titles.
    QString out = opening(header.version, header.winding, header.speed, sep);
    out += field(say(QT_TRANSLATE_NOOP("Export", "Guadagno")), sep) + sep + field(header.gain, sep) + kCrlf;
    out += field(say(QT_TRANSLATE_NOOP("Export", "Accoppiamento")), sep) + sep + field(header.coupling, sep) + kCrlf;
    if (!header.timeBase.isEmpty())
        out += field(say(QT_TRANSLATE_NOOP("Export", "Base dei tempi")), sep) + sep + field(header.timeBase, sep) +
               kCrlf;
    out += field(say(QT_TRANSLATE_NOOP("Export", "Tracce")), sep) + sep +
           field(say(QT_TRANSLATE_NOOP("Export", "altezza sopra l'asse, in divisioni dello schermo")), sep) + kCrlf;
    // The screen shows |e| in c.c.; the flux beside it is not folded.
    if (header.rectified)
        out += field(say(QT_TRANSLATE_NOOP("Export", "Tensione")), sep) + sep +
               field(say(QT_TRANSLATE_NOOP(
                         "Export",
                         "raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)")),
                     sep) +
               kCrlf;
    out += kCrlf;

    out += field(say(QT_TRANSLATE_NOOP("Export", "tempo (s)")), sep);
    // std::map keeps the rows sorted by pixel column x, and a new entry starts with three null
    // pointers; a null pointer means that channel has no point at that x.
    std::map<int16_t, std::array<const TraceRecord::Point*, 3>> rows;
    for (int ch = 0; ch < 3; ++ch) {
        if (!header.shown[ch]) continue;
        out += sep + field(say(names[ch]), sep);
        // A later point of the same channel at the same x replaces the earlier one. Hidden
        // channels never add entries, so every row has at least one non-null point.
        for (const TraceRecord::Point& p : record.points(ch)) rows[p.x][ch] = &p;
    }
    // The flux beside the voltage: e = -dPhi/dt.
    for (int ch = 0; ch < 3; ++ch)
        if (header.shown[ch]) out += sep + field(say(fluxNames[ch]), sep);
    for (int ch = 0; ch < 3; ++ch)
        if (header.shown[ch]) out += sep + field(say(unitNames[ch]), sep);
    out += sep + field(say(QT_TRANSLATE_NOOP("Export", "velocità")), sep) + kCrlf;
    // The gain is floored at 1 so that a zero factor cannot divide; with gainFactor 2, a height of
    // 3 divisions gives 1.5 u.
    const double unitsPerDiv = 1.0 / std::max(1, header.gainFactor);
    for (const auto& [x, points] : rows) {
        // The time is the pixel column times seconds per pixel, to three decimals; e.g. x 250 at
        // 0.002 s per pixel gives 0.500.
        out += number(x * header.secondsPerPixel, format, 'f', 3);
        // Writes one cell per shown channel in L1 to L3 order. A channel without a point here
        // still gets its separator, so the cells line up under the titles.
        const auto cells = [&](auto value) {
            for (int ch = 0; ch < 3; ++ch) {
                if (!header.shown[ch]) continue;
                out += sep;
                if (points[ch]) out += number(value(*points[ch]), format);
            }
        };
        // In the readouts' divisions.
        const auto divisions = [](const TraceRecord::Point& p) { return double(kScopeAxisY - p.y) / kScopeDivY; };
        cells(divisions);
        cells([](const TraceRecord::Point& p) { return p.flux; });
        cells([&](const TraceRecord::Point& p) { return divisions(p) * unitsPerDiv; });
        out += sep;
        // The speed comes from the first channel that has a point at this x.
        for (const TraceRecord::Point* p : points)
            if (p) {
                out += QString::number(p->speed);
                break;
            }
        out += kCrlf;
    }
    // The whole text, byte order mark included, is encoded as UTF-8.
    return out.toUtf8();
}

QByteArray meterCsv(const MeterRecord& record, const MeterHeader& header, const CsvFormat& format) {
    const QChar sep = format.separator;
    QString out = opening(header.version, header.winding, header.speed, sep);
    if (!header.span.isEmpty())
        out += field(say(QT_TRANSLATE_NOOP("Export", "Passo della spira (passi polari)")), sep) + sep +
               field(header.span, sep) + kCrlf;
    out += field(say(QT_TRANSLATE_NOOP("Export", "Strumento")), sep) + sep +
           field(say(QT_TRANSLATE_NOOP("Export", "la tensione che l'ago indica, in mV")), sep) + kCrlf + kCrlf;
    out += field(say(QT_TRANSLATE_NOOP("Export", "tempo (s)")), sep) + sep +
           field(say(QT_TRANSLATE_NOOP("Export", "tensione (mV)")), sep) + sep +
           field(say(QT_TRANSLATE_NOOP("Export", "velocità")), sep);
    // The flux title and its cells appear only when the header asks for them. A row without a
    // value still writes the separator, which keeps the columns aligned.
    if (header.flux) out += sep + field(say(QT_TRANSLATE_NOOP("Export", "flusso concatenato (mV·s)")), sep);
    out += kCrlf;
    for (const MeterRecord::Row& row : record.rows()) {
        out += number(row.seconds, format, 'f', 3) + sep + number(row.millivolts, format) + sep +
               QString::number(row.speed);
        if (header.flux) {
            out += sep;
            if (row.flux) out += number(*row.flux, format);
        }
        out += kCrlf;
    }
    return out.toUtf8();
}
