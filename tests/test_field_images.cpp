// SPDX-License-Identifier: MIT
// The field images that the build computes: their format, where their poles
// lie, the seam of the turn, and that the generator repeats itself exactly.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

constexpr int kWidth = 987, kHeight = 353;

// The build puts the images and the test programs side by side. Works under
// the shared test main (which makes the application object) and under a bare
// gtest main alike; the object is kept to the end, never destroyed late.
QString buildDir() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test_field_images";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* app = new QCoreApplication(argc, argv);
        (void)app;
    }
    return QCoreApplication::applicationDirPath();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
    return v;
}

// Sum of the channel differences of two pixels.
int colourStep(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

struct FieldCase {
    int poles;
    const char* file;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.file; }

class FieldImage : public ::testing::TestWithParam<FieldCase> {
protected:
    QString path() const { return buildDir() + "/" + GetParam().file; }
    QImage image() const { return QImage(path(), "BMP").convertToFormat(QImage::Format_RGB32); }
};

TEST_P(FieldImage, IsAnUncompressed24BitBmpOfOneTurn) {
    const QByteArray b = readAll(path());
    ASSERT_GE(b.size(), 54) << qPrintable(path());
    const uint32_t stride = (kWidth * 3 + 3) & ~3u;
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(le(b, 2, 4), uint32_t(b.size()));
    EXPECT_EQ(le(b, 10, 4), 54u) << "pixels right after the two headers";
    EXPECT_EQ(le(b, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(le(b, 18, 4), uint32_t(kWidth));
    EXPECT_EQ(le(b, 22, 4), uint32_t(kHeight)) << "positive: rows bottom-up";
    EXPECT_EQ(le(b, 28, 2), 24u);
    EXPECT_EQ(le(b, 30, 4), 0u) << "BI_RGB";
    EXPECT_EQ(b.size(), qsizetype(54 + stride * kHeight));
    EXPECT_EQ(image().size(), QSize(kWidth, kHeight)) << "Qt reads it as the program does";
}

// Along the middle of the gap the pole colour (red minus blue) must change
// sign once per pole, at the pole boundaries that put B_y in phase with the
// program's angle: N (red) just before column 124.5, S (blue) just after.
TEST_P(FieldImage, PolesAlternateAtTheirPlacesAroundTheTurn) {
    const QImage img = image();
    ASSERT_EQ(img.size(), QSize(kWidth, kHeight));
    const int poles = GetParam().poles;
    const double pitch = double(kWidth) / poles;
    const int row = kHeight / 2;
    auto sign = [&](int col) {
        const QRgb p = img.pixel(col, row);
        return (qRed(p) > qBlue(p)) - (qRed(p) < qBlue(p));
    };
    EXPECT_EQ(sign(int(124.5 - pitch / 4)), 1);
    EXPECT_EQ(sign(int(124.5 + pitch / 4)), -1);

    int changes = 0, last = 0;
    for (int i = 0; i <= kWidth; ++i) {  // once round, and back to the start
        const int col = i % kWidth, s = sign(col);
        if (s == 0) continue;
        if (last != 0 && s != last) {
            ++changes;
            const double off = std::remainder(col - 0.5 - 124.5, pitch);
            EXPECT_LE(std::fabs(off), 2.0) << "sign change at column " << col;
        }
        last = s;
    }
    EXPECT_EQ(changes, poles);
}

// Each magnet shows the face it turns to the coils: a column reads N above S
// or S above N, each letter white on its own face colour (N warm, S cool), the
// gap between them is tinted as the flux runs, and arrows run from N to S.
TEST_P(FieldImage, MagnetsShowTheFaceTheyTurnToTheCoils) {
    const QImage img = image();
    ASSERT_EQ(img.size(), QSize(kWidth, kHeight));
    const int poles = GetParam().poles;
    const double pitch = double(kWidth) / poles, halfWidth = 0.85 * pitch / 2;
    // +1 warm, -1 cool, 0 neither: the mean of a 5 x 5 patch.
    auto tint = [&](int cx, int cy) {
        int red = 0, blue = 0;
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                red += qRed(img.pixel(x, y));
                blue += qBlue(img.pixel(x, y));
            }
        return red > blue + 25 * 40 ? 1 : blue > red + 25 * 40 ? -1 : 0;
    };
    // +1 "N", -1 "S", 0 no white letter: N has a stem down its whole left side.
    auto letter = [&](int cx, int cy) {
        QRect box;
        for (int y = cy - 24; y <= cy + 24; ++y)
            for (int x = cx - 24; x <= cx + 24; ++x) {
                const QRgb p = img.pixel(x, y);
                if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235) box |= QRect(x, y, 1, 1);
            }
        if (box.width() < 15 || box.height() < 20) return 0;
        EXPECT_LE(std::abs(box.center().x() - cx), 2) << "letter centred across its magnet";
        EXPECT_LE(std::abs(box.center().y() - cy), 2) << "letter centred down its magnet";
        int stem = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) stem += qGreen(img.pixel(box.left() + 3, y)) > 200;
        return stem > box.height() * 9 / 10 ? 1 : -1;
    };
    const int top = 28, bottom = kHeight - 28;
    for (int k = 0; k < poles; ++k) {
        const int cx = int(std::lround(124.5 - pitch / 2 + k * pitch)) % kWidth;
        SCOPED_TRACE("magnet column " + std::to_string(k) + " at x " + std::to_string(cx));
        const int topFace = tint(cx - int(0.7 * halfWidth), top);
        const int bottomFace = tint(cx - int(0.7 * halfWidth), bottom);
        const int north = k % 2 == 0 ? 1 : -1;  // an N face tops the column at the phase column's left
        EXPECT_EQ(topFace, north);
        EXPECT_EQ(bottomFace, -north) << "the facing magnet turns the other pole to the coils";
        EXPECT_EQ(letter(cx, top), topFace);
        EXPECT_EQ(letter(cx, bottom), bottomFace);
        EXPECT_EQ(tint(cx, kHeight / 2), north) << "the gap is tinted from the N face";
        // Arrowheads on the line through the pole's centre point from the N
        // face to the S face: down under a top N, up under a top S.
        for (const int row : {72, 288}) {
            auto ink = [&](int y) {
                int n = 0;
                for (int x = cx - 8; x <= cx + 8; ++x) n += qGray(img.pixel(x, y)) < 120;
                return n;
            };
            const int above = ink(row - 3), below = ink(row + 4);
            EXPECT_GE(north > 0 ? above - below : below - above, 3)
                << "arrowhead at row " << row << ": " << above << " ink above, " << below << " below";
        }
    }
}

// The view wraps from column 986 to column 0: the seam must be no harder a
// step than the picture has anywhere else on the same row.
TEST_P(FieldImage, SeamIsNoSharperThanAnyNeighbouringColumns) {
    const QImage img = image();
    ASSERT_EQ(img.size(), QSize(kWidth, kHeight));
    for (int row = 0; row < kHeight; ++row) {
        int largest = 0;
        for (int col = 0; col + 1 < kWidth; ++col)
            largest = std::max(largest, colourStep(img.pixel(col, row), img.pixel(col + 1, row)));
        const int seam = colourStep(img.pixel(kWidth - 1, row), img.pixel(0, row));
        EXPECT_LE(seam, largest) << "row " << row;
    }
}

// No time stamps, no randomness: two runs give the very bytes the build made.
TEST_P(FieldImage, GeneratorGivesTheSameBytesEveryRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray runs[2];
    for (int i = 0; i < 2; ++i) {
        const QString out = dir.filePath(QString("run%1.bmp").arg(i));
        QProcess gen;
        gen.start(buildDir() + "/tools/fieldgen", {QString::number(GetParam().poles), out});
        ASSERT_TRUE(gen.waitForFinished(60000)) << qPrintable(gen.errorString());
        ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
        runs[i] = readAll(out);
    }
    ASSERT_FALSE(runs[0].isEmpty());
    EXPECT_TRUE(runs[0] == runs[1]);
    EXPECT_TRUE(runs[0] == readAll(path())) << "the build's image is stale";
}

INSTANTIATE_TEST_SUITE_P(Poles, FieldImage,
                         ::testing::Values(FieldCase{8, "campo 8_2.bmp"}, FieldCase{10, "campo 10_2.bmp"}),
                         [](const auto& info) { return std::to_string(info.param.poles); });

// The build must stop on a wrong call rather than leave a bad picture behind.
TEST(FieldGenerator, FailsWithAMessageOnBadArgumentsOrAnUnwritablePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList calls[] = {
        {},
        {"9", dir.filePath("x.bmp")},
        {"eight", dir.filePath("x.bmp")},
        {"8", dir.filePath("missing/x.bmp")},
    };
    for (const QStringList& args : calls) {
        QProcess gen;
        gen.start(buildDir() + "/tools/fieldgen", args);
        ASSERT_TRUE(gen.waitForFinished(60000)) << qPrintable(gen.errorString());
        EXPECT_EQ(gen.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(gen.exitCode(), 0) << qPrintable(args.join(' '));
        EXPECT_FALSE(gen.readAllStandardError().trimmed().isEmpty()) << qPrintable(args.join(' '));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.bmp")));
}

}  // namespace
