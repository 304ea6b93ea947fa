// SPDX-License-Identifier: MIT
// What the picture and trace exports write and say, free of the window.
#pragma once

#include "export/meter_record.h"
#include "scope/time_base.h"
#include "scope/trace_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The name the save dialog proposes: the winding and the time, e.g.
// "Trifase_2026-12-13_07-05-12.png".
QString proposedFileName(const QString& winding, const QDateTime& when, const QString& suffix);

// What the trace export heads its columns with.
struct TraceHeader {
    QString winding, gain, coupling, version, timeBase;
    int speed = 0;
    int gainFactor = 1;      // 1, 2 or 10: a division is 1 / gainFactor u
    bool rectified = false;  // "c.c.": the voltage columns hold its absolute value
    double secondsPerPixel = kTimeBase.secondsPerPixel();
    bool shown[3] = {};  // the channels the winding shows
};

// How a spreadsheet in a language reads a table: where the language writes
// decimals with a comma, fields are apart by ';' (it, de, fr, es), otherwise
// by ',' with '.' decimals (en).
struct CsvFormat {
    QChar separator = u',';
    QChar decimal = u'.';
};
CsvFormat csvFormat(const QString& language);

// The current sweep as CSV (UTF-8, CRLF, in the given format): a few lines
// naming the settings (in c.c. one saying the voltage is rectified), then the
// time in seconds from the sweep's start and, per shown channel, the trace's
// height above the axis in the screen's divisions, as plotted, then each
// shown channel's flux linkage in u x s, then each shown channel's height in
// u, then the speed the row was plotted at. A channel without a point at a
// time has empty cells; a field holding the separator or a quote is quoted.
QByteArray tracesCsv(const TraceRecord& record, const TraceHeader& header, const CsvFormat& format);

// What the meter's record is headed with: the turn's span only for a turn,
// the flux column only while the flux is shown.
struct MeterHeader {
    QString winding, version, span;
    int speed = 0;
    bool flux = false;
};

// The meter's record as CSV, in the traces' format: the time in seconds from
// the record's start, the needle's voltage in mV, the speed, and the flux
// linkage in mV x s (the flux whose -dPhi/dt is the needle's voltage) where
// the header asks for it; a row without a flux value has an empty cell.
QByteArray meterCsv(const MeterRecord& record, const MeterHeader& header, const CsvFormat& format);
