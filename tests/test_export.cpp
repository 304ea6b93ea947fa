// SPDX-License-Identifier: MIT
// The picture and the traces, written atomically, and what a failed write shows.
#include "export/export_math.h"
#include "induction/flux_math.h"
#include "induction/induction_math.h"
#include "rotor/rotor_math.h"
#include "scope/scope_math.h"
#include "scope/scope_measure_math.h"
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        w->TimerScroll_Timer();
        w->TimerScroll->setEnabled(false);
    }
    void TearDown() override {
        for (auto* box : w->findChildren<QMessageBox*>()) delete box;
    }
    // Rotor and oscilloscope ticks in their real ratio.
    void run(int rotorTicks) {
        for (int i = 0; i < rotorTicks; ++i) {
            w->TimerScroll_Timer();
            for (int k = 0; k < 5; ++k) w->Tim_Timer();
        }
    }
    QMessageBox* message() { return w->findChild<QMessageBox*>(QStringLiteral("writeError")); }
    QTemporaryDir dir;
    Window w{buildDir()};
};

struct Csv {
    QStringList header;             // the lines before the column names
    QStringList columns;            // the column names
    std::vector<QStringList> rows;  // the cells
};

// A worksheet as the Italian window writes it: ';' between fields, ',' decimals
// (the data cells come back with '.', for toDouble).
Csv readCsv(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_FALSE(text.contains(QLatin1Char('\n')) &&
                 text.count(QStringLiteral("\r\n")) != text.count(QLatin1Char('\n')))
        << "CRLF line ends";
    Csv csv;
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    int i = 0;
    for (; i < lines.size() && !lines[i].isEmpty(); ++i) csv.header << lines[i];
    ++i;
    if (i < lines.size()) csv.columns = lines[i++].split(QLatin1Char(';'));
    for (; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            csv.rows.push_back(QString(lines[i]).replace(u',', u'.').split(QLatin1Char(';'), Qt::KeepEmptyParts));
    return csv;
}

TEST(ExportMath, ProposedNameCarriesTheWindingAndTheTime) {
    const QDateTime when(QDate(2026, 12, 13), QTime(7, 5, 9));
    EXPECT_EQ(proposedFileName(QStringLiteral("Trifase"), when, QStringLiteral("png")),
              QStringLiteral("Trifase_2026-12-13_07-05-09.png"));
    EXPECT_EQ(proposedFileName(QStringLiteral("HUB -MOTORE"), when, QStringLiteral("csv")),
              QStringLiteral("HUB-MOTORE_2026-12-13_07-05-09.csv"));
}

// A small record written out whole, as an Italian spreadsheet reads it: the
// settings, the columns of the shown channels only, an empty cell where a
// channel had no point, no float noise.
TEST(ExportMath, CsvOfASmallRecord) {
    TraceRecord record;
    record.add(0, 0, 101.4f, 0.05, 10);
    record.add(0, 1, 129.25f, -0.0123456789, 10);
    record.add(1, 1, -146.0f, 0.2, 10);
    record.add(2, 1, 104.0f, 0.3, 10);  // a channel the winding does not show
    TraceHeader h;
    h.winding = QStringLiteral("Bifase");
    h.gain = QStringLiteral("X 10");
    h.gainFactor = 10;
    h.coupling = QStringLiteral("c.c.");
    h.rectified = true;
    h.version = QStringLiteral("9.9");
    h.speed = 10;
    h.shown[0] = h.shown[1] = true;
    // In u beside the divisions (0,1 u a division at X 10), then the speed.
    const QByteArray want =
        "\xEF\xBB\xBFVelmorin;9.9\r\nAvvolgimento;Bifase\r\nVelocit\xC3\xA0;10\r\nGuadagno;X 10\r\n"
        "Accoppiamento;c.c.\r\nTracce;altezza sopra l'asse, in divisioni dello schermo\r\n"
        "Tensione;raddrizzata: il valore assoluto della tensione (il flusso concatenato non \xC3\xA8 raddrizzato)\r\n"
        "\r\n"
        "tempo (s);L1 (div);L2 (div);L1 flusso concatenato (u\xC2\xB7s);L2 flusso concatenato (u\xC2\xB7s);"
        "L1 (u);L2 (u);velocit\xC3\xA0\r\n"
        "0,000;0,104;;0,05;;0,0104;;10\r\n0,004;-1,01;10;-0,0123457;0,2;-0,101;1;10\r\n";
    EXPECT_EQ(tracesCsv(record, h, csvFormat(QStringLiteral("it"))), want);
    // At 1 s a division a point stands for 20 ms.
    h.secondsPerPixel = kTimeBases[2].secondsPerPixel();
    h.timeBase = QStringLiteral("1 s/div");
    const QByteArray slow = tracesCsv(record, h, csvFormat(QStringLiteral("en")));
    EXPECT_TRUE(slow.contains("\r\nBase dei tempi,1 s/div\r\n"));
    EXPECT_TRUE(slow.endsWith("\r\n0.020,-1.01,10,-0.0123457,0.2,-0.101,1,10\r\n"));
    // In c.a. no line says the voltage is rectified.
    h.rectified = false;
    EXPECT_FALSE(tracesCsv(record, h, csvFormat(QStringLiteral("it"))).contains("Tensione"));
}

TEST_F(Export, TracesReadBackAsThePlottedPoints) {
    w->Opt4->click();
    for (int i = 0; i < 7; ++i) w->BtPlus->click();
    w->OpOS2->click();
    run(40);
    const QString path = dir.filePath(QStringLiteral("tracce.csv"));
    ASSERT_TRUE(w->exporter().exportTraces(path, w->exporter().tracesCsv()));
    const Csv csv = readCsv(path);
    for (const char* line :
         {"Velmorin;" VELMORIN_VERSION, "Avvolgimento;Trifase", "Velocità;7", "Guadagno;X 2", "Accoppiamento;c.a."})
        EXPECT_TRUE(csv.header.contains(QString::fromUtf8(line))) << line;
    ASSERT_EQ(csv.columns.size(), 11) << "time, three voltages, three fluxes, three voltages in u, the speed";
    EXPECT_EQ(csv.columns[0], QStringLiteral("tempo (s)"));
    EXPECT_EQ(csv.columns[4], QString::fromUtf8("L1 flusso concatenato (u·s)"));
    EXPECT_EQ(csv.columns[7], QString::fromUtf8("L1 (u)"));
    EXPECT_EQ(csv.columns[10], QString::fromUtf8("velocità"));
    // The last row's flux is the flux of the rotor's last position.
    const ChannelFlux now = channelFlux(w->state.WindingMode, w->state.RotorAngle);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(csv.rows.back()[4 + ch].toDouble(), now.value[ch], 1e-6);
    ASSERT_EQ(int(csv.rows.size()), w->state.ScopeX + 1 - w->exporter().traces().points(0).front().x);
    const QImage screen = w->Pc7->client()->canvas();
    for (int ch = 0; ch < 3; ++ch) {
        const auto& points = w->exporter().traces().points(ch);
        ASSERT_EQ(points.size(), csv.rows.size());
        for (size_t i = 0; i < points.size(); ++i) {
            const QStringList& row = csv.rows[i];
            EXPECT_NEAR(row[0].toDouble(), points[i].x * 0.004, 1e-9);
            EXPECT_NEAR(row[1 + ch].toDouble() * kScopeDivY, kScopeAxisY - points[i].y, 1e-4)
                << "channel " << ch << " row " << i;
            EXPECT_NEAR(row[7 + ch].toDouble(), row[1 + ch].toDouble() / 2, 1e-6) << "0,5 u a division at X 2";
            EXPECT_EQ(row[10], QStringLiteral("7"));
        }
    }
    // The last row is where the dots stand, and the points lie on the traces drawn.
    const QStringList& last = csv.rows.back();
    const QRgb colours[3] = {0xFF0000u, 0x00FF00u, 0x0000FFu};
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(kScopeAxisY - last[1 + ch].toDouble() * kScopeDivY, w->Sp(ch)->top(), 1e-4);
        int onTrace = 0;
        for (const QStringList& row : csv.rows) {
            const int x = int(std::lround(row[0].toDouble() / 0.004));
            const int y = int(std::lround(kScopeAxisY - row[1 + ch].toDouble() * kScopeDivY));
            bool near = false;
            for (int dx = -1; dx <= 0; ++dx)
                for (int dy = -1; dy <= 1; ++dy) near |= x + dx >= 0 && rgb(screen, x + dx, y + dy) == colours[ch];
            onTrace += near;
        }
        EXPECT_GT(onTrace, int(csv.rows.size()) * 9 / 10) << "channel " << ch;
    }
}

// A change of winding starts a new record: the single-phase points still on
// the screen are not written under the two-phase header.
TEST_F(Export, OnlyTheShownChannelsAndOnlyWhatTheNewWindingPlotted) {
    w->Opt2->click();
    w->BtPlus->click();
    w->OpOsC->click();
    run(4);
    w->Opt3->click();
    run(2);
    const Csv csv = readCsv([&] {
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        EXPECT_TRUE(w->exporter().exportTraces(path, w->exporter().tracesCsv()));
        return path;
    }());
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Avvolgimento;Bifase")));
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Accoppiamento;c.c.")));
    EXPECT_TRUE(csv.header.contains(QString::fromUtf8(
        "Tensione;raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)")));
    ASSERT_EQ(csv.columns.size(), 8) << "time, red, green, their fluxes, their values in u, the speed";
    ASSERT_EQ(csv.rows.size(), 10u) << "the two rotor ticks since the change";
    for (const QStringList& row : csv.rows) {
        EXPECT_FALSE(row[1].isEmpty() || row[2].isEmpty());
        EXPECT_GE(row[5].toDouble(), 0) << "rectified";
        EXPECT_GE(row[6].toDouble(), 0);
        EXPECT_EQ(row[7], QStringLiteral("1"));
    }
}

// Every row is what the header says: the winding and the gain changed
// mid-sweep, and each row's voltage in u (the header's gain) and its flux lie
// on the one circle of the two-phase winding at that speed; each row carries
// the speed it was plotted at.
TEST_F(Export, AfterAChangeMidSweepEveryRowIsWhatTheHeaderSays) {
    w->Opt4->click();
    for (int i = 0; i < 5; ++i) w->BtPlus->click();
    run(30);
    w->Opt3->click();
    run(3);
    w->OpOS2->click();
    run(20);
    w->BtPlus->click();  // a new speed goes on in the same record, row by row
    run(20);
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    ASSERT_TRUE(w->exporter().exportTraces(path, w->exporter().tracesCsv()));
    const Csv csv = readCsv(path);
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Avvolgimento;Bifase")));
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Guadagno;X 2")));
    ASSERT_EQ(csv.columns.size(), 8);
    ASSERT_EQ(csv.rows.size(), 200u) << "the forty rotor ticks since the gain changed";
    // A sine trace of 100 counts is speed / 5 u at its peak; its flux peaks at
    // 100 / 500 x 987 / (50 x 8 x pi) u x s whatever the speed.
    const double fluxPeak = 100.0 / 500 * 987 / (50 * 8 * kModelPi);
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        const QStringList& row = csv.rows[i];
        const int speed = row[7].toInt();
        EXPECT_EQ(speed, i < 100 ? 5 : 6) << "row " << i;
        for (int ch = 0; ch < 2; ++ch) {
            const double u = row[5 + ch].toDouble() / (speed / 5.0), flux = row[3 + ch].toDouble() / fluxPeak;
            EXPECT_NEAR(u * u + flux * flux, 1, 0.04) << "row " << i << " channel " << ch;
        }
    }
}

// Where the meter shows the voltage, the export is the meter's record: the
// time, the needle's reading in mV and the speed, a row a rotor tick since the
// winding or the turn's span last changed; the flux linkage beside it while
// the flux is shown, the flux whose -dPhi/dt is the needle's voltage.
TEST_F(Export, TheMeterWritesItsRecordInConduttoreAndSpira) {
    const auto exported = [this] {
        const QString path = dir.filePath(QStringLiteral("m.csv"));
        EXPECT_TRUE(w->exporter().exportTraces(path, w->exporter().tracesCsv()));
        return readCsv(path);
    };
    // The reading the needle shows, mV: a hundred times its angle in radians.
    const auto needle = [this] {
        return 100 * std::atan2(w->Line1->x2() - w->Line1->x1(), w->Line1->y1() - w->Line1->y2());
    };
    Ticks ticks(*w.form);
    w->Opt0->click();
    for (int i = 0; i < 10; ++i) w->BtPlus->click();
    ticks.rotor(30);
    Csv csv = exported();
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Avvolgimento;Conduttore")));
    EXPECT_TRUE(csv.header.contains(QString::fromUtf8("Velocità;10")));
    EXPECT_EQ(csv.columns, (QStringList{QStringLiteral("tempo (s)"), QStringLiteral("tensione (mV)"),
                                        QString::fromUtf8("velocità")}));
    ASSERT_EQ(csv.rows.size(), 30u);
    EXPECT_NEAR(csv.rows[1][0].toDouble() - csv.rows[0][0].toDouble(), 0.020, 1e-9) << "a row a rotor tick";
    EXPECT_NEAR(csv.rows.back()[1].toDouble(), needle(), 1e-3);
    EXPECT_EQ(csv.rows.back()[2], QStringLiteral("10"));

    // The turn, with its span; a new span starts a new record.
    w->Opt1->click();
    ticks.rotor(10);
    w->BtRight->click();
    w->setFlux(true);
    ticks.rotor(60);
    csv = exported();
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Avvolgimento;Spira")));
    EXPECT_TRUE(csv.header.contains(QStringLiteral("Passo della spira (passi polari);") + pitchReadout(4)))
        << csv.header.join(u'|').toStdString();
    ASSERT_EQ(csv.columns.size(), 4);
    EXPECT_EQ(csv.columns[3], QString::fromUtf8("flusso concatenato (mV·s)"));
    ASSERT_EQ(csv.rows.size(), 60u);
    EXPECT_NEAR(csv.rows.back()[1].toDouble(), needle(), 1e-3);
    double peak = 0;
    for (const QStringList& row : csv.rows) peak = std::max(peak, std::abs(row[1].toDouble()));
    EXPECT_GT(peak, 20) << "the full-pitch turn swings to about 25 mV at speed 10";
    for (size_t i = 1; i + 1 < csv.rows.size(); ++i) {
        const double dt = csv.rows[i + 1][0].toDouble() - csv.rows[i - 1][0].toDouble();
        const double dPhi = csv.rows[i + 1][3].toDouble() - csv.rows[i - 1][3].toDouble();
        EXPECT_NEAR(-dPhi / dt, csv.rows[i][1].toDouble(), 0.02 * peak) << "row " << i;
    }
}

TEST_F(Export, SavedPictureIsTheSceneAtItsDeviceResolution) {
    w->Opt4->click();
    w->BtPlus->click();
    run(10);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    // The picture leaves the focus ring out: the screen is compared without one.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        w->presenter().setDisplayScale(scale);
        settle();
        const QString path = dir.filePath(QStringLiteral("scena.png"));
        ASSERT_TRUE(w->exporter().saveImage(path, w->exporter().sceneImage()));
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage grabbed = grabImage(w->client);
        EXPECT_EQ(saved.size(), QSize(1001, 668) * scale) << "device pixels";
        EXPECT_TRUE(saved == grabbed);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("scena.png")});
        EXPECT_EQ(message(), nullptr);
    }
}

// A folder the program may not write into or a full disk: the old file stays
// as it was and the user reads why in Italian.
class FailedWrite : public Export {
protected:
    void TearDown() override {
        if (!mounted_.isEmpty()) QProcess::execute(QStringLiteral("umount"), {mounted_});
        Export::TearDown();
    }
    // A small file system of its own, where the test may make one.
    bool mountTmpfs(const QString& at, const QString& options) {
        QDir().mkpath(at);
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                        QStringLiteral("-o"), options, QStringLiteral("tmpfs"), at}) !=
            0)
            return false;
        mounted_ = at;
        return true;
    }
    // The old file, then the folder shut: by its permissions, or for root,
    // whom they do not stop, by a file system mounted read-only.
    bool shutFolder(const QString& folder, const QString& old) {
        if (geteuid() != 0) {
            QDir().mkpath(folder);
            writeFile(old, "old");
            return chmod(QFile::encodeName(folder).constData(), 0555) == 0;
        }
        if (!mountTmpfs(folder, QStringLiteral("size=1m"))) return false;
        writeFile(old, "old");
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder}) == 0;
    }
    void expectOldFileAndMessage(const QString& folder, const QString& old, const char* why) {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("vecchio")).size(), 1)
            << "no half-written file beside it";
        QMessageBox* box = message();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->text().contains(QString::fromUtf8(why))) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QFileInfo(old).fileName()));
        EXPECT_TRUE(box->text().contains(QString::fromUtf8("è rimasto com'era")));
        delete box;
    }
    QString mounted_;
};

TEST_F(FailedWrite, ReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
    w->Opt4->click();
    run(5);
    w->show();
    const QString folder = dir.filePath(QStringLiteral("chiusa"));
    const QString old = folder + QStringLiteral("/vecchio.png");
    if (!shutFolder(folder, old)) GTEST_SKIP() << "cannot make a read-only folder here";
    struct Case {
        const char* name;
        std::function<bool()> write;
    };
    const Case cases[] = {
        {"picture", [&] { return w->exporter().saveImage(old, w->exporter().sceneImage()); }},
        {"traces", [&] { return w->exporter().exportTraces(old, w->exporter().tracesCsv()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.write());
        expectOldFileAndMessage(folder, old, "non si può scrivere");
    }
    if (geteuid() != 0) chmod(QFile::encodeName(folder).constData(), 0755);
}

TEST_F(FailedWrite, FullDiskKeepsTheOldFileAndSaysWhy) {
    w->Opt4->click();
    run(5);
    w->show();
    const QString folder = dir.filePath(QStringLiteral("piccolo"));
    if (!mountTmpfs(folder, QStringLiteral("size=64k"))) GTEST_SKIP() << "cannot mount a small tmpfs here";
    const QString old = folder + QStringLiteral("/vecchio.png");
    writeFile(old, "old");
    {
        // Fill what is left.
        QFile filler(folder + QStringLiteral("/riempitivo"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    EXPECT_FALSE(w->exporter().saveImage(old, w->exporter().sceneImage()));
    expectOldFileAndMessage(folder, old, "il disco è pieno");
}

// A disk with a little room left: a file under Qt's 16 KB write buffer used
// to be cut at the room there was and renamed over the old one, unreported.
TEST_F(FailedWrite, NearlyFullDiskKeepsTheOldFileAtAnySize) {
    w->Opt4->click();
    run(5);
    w->show();
    const QString folder = dir.filePath(QStringLiteral("quasi"));
    if (!mountTmpfs(folder, QStringLiteral("size=16k"))) GTEST_SKIP() << "cannot mount a small tmpfs here";
    const QString old = folder + QStringLiteral("/vecchio.csv");
    writeFile(old, "old");
    writeFile(folder + QStringLiteral("/riempitivo"), QByteArray(8192, 'x'));
    for (const int size : {6000, 12000, 40000}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(w->exporter().exportTraces(old, QByteArray(size, ';')));
        expectOldFileAndMessage(folder, old, "il disco è pieno");
    }
}

}  // namespace
