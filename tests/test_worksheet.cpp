// SPDX-License-Identifier: MIT
// The exported traces open as a table in the spreadsheet of the program's
// language: ';' and ',' where decimals take a comma, ',' and '.' in English;
// Python's csv module reads them back cell by cell.
#include "export/export_math.h"
#include "support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Each case pairs a language code with the separator and decimal mark that csvFormat is expected
// to return for it; both tests loop over every case.
const struct Case {
    const char* language;
    QChar separator, decimal;
} kCases[] = {
    {"it", u';', u','}, {"de", u';', u','}, {"fr", u';', u','}, {"es", u';', u','}, {"en", u',', u'.'},
};

// The rows Python's csv.reader finds in a file, with the given delimiter;
// empty when python3 is missing or fails.
std::vector<QStringList> pythonRows(const QByteArray& bytes, QChar delimiter) {
    // The temporary directory, and the file written into it, are removed when dir goes out of
    // scope, which is after Python has read the file.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("w.csv")));
    // A short write returns no rows, so the caller's row-count assertion fails rather than
    // comparing a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    file.close();
    QProcess python;
    // The script opens the file with utf-8-sig, so a leading byte-order mark is dropped from the
    // first cell, and with newline='', so csv.reader itself handles CRLF and quoted line breaks.
    // It prints every row as one JSON array of string arrays.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"),
                  file.fileName(), QString(delimiter)});
    // A timeout or a nonzero exit records a failure carrying Python's stderr and yields no rows,
    // which the caller's ASSERT on the row count then reports.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    std::vector<QStringList> rows;
    // Every cell comes back as a string, so numbers are compared as written, e.g. "0,104" under
    // Italian.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray()) cells << cell.toString();
        rows.push_back(cells);
    }
    return rows;
}

class Worksheet : public ::testing::Test {
protected:
    // Skipping in SetUp marks each test of the fixture as skipped, not failed, on machines without
    // python3.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) GTEST_SKIP() << "no python3";
    }
};

// A small record whose winding name holds both separators and a quote: every
// language's format gives back each cell as written, numbers with its mark.
TEST_F(Worksheet, EachLanguagesFormatReadsBackCellByCell) {
    TraceRecord record;
    record.add(0, 0, 101.4f, 0.05, 10);
    record.add(0, 1, 129.25f, -0.125, 10);
    record.add(1, 1, -146.0f, 0.2, 10);
    TraceHeader h;
    // The winding holds ';', ',' and a double quote. In every language the writer must quote this
    // cell and double the quote for csv.reader to return it unchanged.
    h.winding = QStringLiteral("HUB; -MOTORE, \"a\"");
    h.gain = QStringLiteral("X 10");
    h.gainFactor = 10;
    h.coupling = QStringLiteral("c.c.");
    h.rectified = true;
    h.version = QStringLiteral("9.9");
    h.speed = 10;
    h.shown[0] = h.shown[1] = true;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        const CsvFormat format = csvFormat(QLatin1String(c.language));
        EXPECT_EQ(format.separator, c.separator);
        EXPECT_EQ(format.decimal, c.decimal);
        const QByteArray csv = tracesCsv(record, h, format);
        // Equal counts mean that no line ends in a bare LF.
        EXPECT_EQ(csv.count("\r\n"), csv.count('\n')) << "CRLF line ends";
        // n rewrites an English-written number with the case's decimal mark, e.g. "-0.125" becomes
        // "-0,125" for "it" and stays as it is for "en".
        const auto n = [&c](const char* number) { return QString::fromLatin1(number).replace(u'.', c.decimal); };
        // The table is the same for every case apart from n(): the header labels are expected in
        // Italian whatever format is chosen. An empty row follows the header block, then the
        // column titles, then two data rows in which "" marks a blank cell.
        const std::vector<QStringList> want = {
            {"Velmorin", "9.9"},
            {"Avvolgimento", h.winding},
            {QStringLiteral("Velocità"), "10"},
            {"Guadagno", "X 10"},
            {"Accoppiamento", "c.c."},
            {"Tracce", "altezza sopra l'asse, in divisioni dello schermo"},
            {"Tensione",
             QStringLiteral(
                 "raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)")},
            {},
            {"tempo (s)", "L1 (div)", "L2 (div)", QStringLiteral("L1 flusso concatenato (u·s)"),
             QStringLiteral("L2 flusso concatenato (u·s)"), "L1 (u)", "L2 (u)", QStringLiteral("velocità")},
            {n("0.000"), n("0.104"), "", n("0.05"), "", n("0.0104"), "", "10"},
            {n("0.004"), n("-1.01"), "10", n("-0.125"), n("0.2"), n("-0.101"), "1", "10"},
        };
        const std::vector<QStringList> rows = pythonRows(csv, c.separator);
        // ASSERT returns from the whole test, so a mismatch here leaves the remaining languages
        // unchecked.
        ASSERT_EQ(rows.size(), want.size()) << csv.toStdString();
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(rows[i], want[i]) << "row " << i << ": " << rows[i].join(u'|').toStdString();
    }
}

// The window's export follows the language the program was started in: its
// own header texts, its separator, and numbers a spreadsheet of that language
// takes as numbers.
TEST_F(Worksheet, TheExportIsWrittenInTheProgramsLanguage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        Language language{QLatin1String(c.language)};
        Window w{buildDir()};
        w->Opt4->click();
        // The timer slots are called directly, 40 times and 5 times per pass. This fills the
        // export with enough rows for the later check of more than 20.
        for (int i = 0; i < 40; ++i) {
            w->TimerScroll_Timer();
            for (int k = 0; k < 5; ++k) w->Tim_Timer();
        }
        const QByteArray csv = w->exporter().tracesCsv();
        // The file must open, byte for byte in UTF-8, with a byte-order mark, the label, the
        // case's separator, the build's version and CRLF.
        const QString first = QChar(0xFEFF) + QStringLiteral("Velmorin") + c.separator +
                              QStringLiteral(VELMORIN_VERSION "\r\n");
        EXPECT_TRUE(csv.startsWith(first.toUtf8())) << csv.left(40).toStdString();
        const std::vector<QStringList> rows = pythonRows(csv, c.separator);
        ASSERT_GT(rows.size(), 20u);
        // Expected texts come from the program's own translations, so the comparison holds for
        // whichever catalog the Language object loaded.
        EXPECT_EQ(rows[1], (QStringList{QCoreApplication::translate("Export", "Avvolgimento"),
                                        QCoreApplication::translate("Form1", "Trifase")}));
        // The first empty row ends the header block; the column titles are the next row, and the
        // data rows follow.
        size_t at = 0;
        while (at < rows.size() && !rows[at].isEmpty()) ++at;
        ASSERT_LT(at + 1, rows.size());
        const QStringList& columns = rows[at + 1];
        ASSERT_EQ(columns.size(), 11) << columns.join(u'|').toStdString();
        EXPECT_EQ(columns[0], QCoreApplication::translate("Export", "tempo (s)"));
        for (size_t i = at + 2; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), columns.size()) << "row " << i;
            for (const QString& cell : rows[i]) {
                // A cell holding the other mark, e.g. "1.5" in an Italian export, would not be
                // read as a number by that language's spreadsheet.
                EXPECT_FALSE(cell.contains(c.decimal == u',' ? u'.' : u',')) << cell.toStdString();
                bool number = false;
                QString(cell).replace(c.decimal, u'.').toDouble(&number);
                EXPECT_TRUE(number) << "row " << i << ": " << cell.toStdString();
            }
        }
    }
}

}  // namespace
