// SPDX-License-Identifier: MIT
// What the picture and trace exports write and say, free of the window.
#pragma once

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
// naming the settings, then the time in seconds from the sweep's start and,
// per shown channel, the trace's height above the axis in the screen's
// divisions, as plotted, then each shown channel's flux linkage in u x s. A
// channel without a point at a time has empty cells; a field holding the
// separator or a quote is quoted.
QByteArray tracesCsv(const TraceRecord& record, const TraceHeader& header, const CsvFormat& format);
