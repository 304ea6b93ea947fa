// SPDX-License-Identifier: MIT
// Draws the picture of the rotor's magnetic field that the program scrolls
// behind the coils:   fieldgen <poles> <output.bmp>
//
// The rotor is double-sided: a row of magnets along the top of the picture and
// a facing row along the bottom, both on iron back plates, with the coils in
// the air gap between. Facing magnets are magnetised the same way, so their
// flux crosses the gap; neighbours alternate.
//
// Axes: x to the right (image column), y downwards (image row). B_y > 0 means
// flux going down the picture, out of the face that the top magnet turns to
// the coils: that face is the north pole, so the picture calls such a pole "N"
// (warm colours) and B_y < 0 "S" (cool colours), for both magnets of a pair.
//
// Columns 0..986 are one whole turn and the program wraps from 986 to 0, so
// everything below is periodic in x with period 987: a Fourier series (P/2
// whole wavelengths) for the field, and pole positions taken cyclically.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 987;
constexpr int kHeight = 353;
constexpr int kMagnetRows = 56;   // rows 0..55 and 297..352
constexpr double kFill = 0.85;    // share of a pole pitch covered by a magnet
constexpr int kTopHarmonic = 63;  // odd harmonics 1, 3, ..., 63
constexpr double kPi = 3.14159265358979323846;
// B_y at column X goes as sin(pi P X / 987 + pi - pi P 124.5 / 987), so that a
// conductor near view column 124.5 sees a voltage in phase with sin(angle).
constexpr double kPhaseColumn = 124.5;
constexpr double kMinSpacing = 5;  // px; where lines crowd closer, every other one fades

struct Rgb {
    double r, g, b;  // 0..1
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb hsl(double hueDeg, double s, double l) {
    const double c = (1 - std::fabs(2 * l - 1)) * s;
    const double h = hueDeg / 60;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    Rgb p{0, 0, 0};
    if (h < 1) p = {c, x, 0};
    else if (h < 2) p = {x, c, 0};
    else if (h < 3) p = {0, c, x};
    else if (h < 4) p = {0, x, c};
    else if (h < 5) p = {x, 0, c};
    else p = {c, 0, x};
    const double m = l - c / 2;
    return {p.r + m, p.g + m, p.b + m};
}

// Vector potential A_z and flux density at every pixel centre (x = column,
// y = row + 0.5), in units where mu0 * M = 1.
struct Field {
    std::vector<double> a, bx, by;
    double at(const std::vector<double>& v, int col, int row) const { return v[row * kWidth + col]; }
};

// Magnetisation M_y = sum a_n cos(n theta) with theta = 0 on an N pole centre.
// Its equivalent current dM_y/dx drives A = sum g_n(y) sin(n theta), where
//   g_n'' - q^2 g_n = a_n q   inside the magnets, 0 in the gap,
// and the iron plates make g_n' = 0 at y = 0 and y = 353. Solved exactly with
// u = y - 353/2, written with decaying exponentials only so nothing overflows.
Field computeField(int poles) {
    const double pitch = double(kWidth) / poles;
    const double k1 = kPi / pitch;
    const double phi0 = kPi - kPi * poles * kPhaseColumn / kWidth;
    const double half = kHeight / 2.0;  // L
    const double t = kMagnetRows;       // magnet thickness
    const double c = half - t;          // half the air gap

    struct Harmonic {
        double q;
        std::vector<double> s, cs;  // sin(n theta), cos(n theta) per column
        std::vector<double> g, dg;  // g_n and dg_n/dy per row
    };
    std::vector<Harmonic> hs;
    for (int n = 1; n <= kTopHarmonic; n += 2) {
        Harmonic h;
        h.q = n * k1;
        // Lanczos sigma against ringing at the magnet edges.
        const double z = kPi * n / (kTopHarmonic + 1);
        const double an = 4 / (n * kPi) * std::sin(n * kFill * kPi / 2) * std::sin(z) / z;
        const double q = h.q, src = an * q;
        for (int col = 0; col < kWidth; ++col) {
            const double theta = n * (k1 * col + phi0 - kPi / 2);
            h.s.push_back(std::sin(theta));
            h.cs.push_back(std::cos(theta));
        }
        const double r = 0.5 / (1 - std::exp(-2 * q * half));
        for (int row = 0; row < kHeight; ++row) {
            const double u = row + 0.5 - half;
            double g, dg;
            if (std::fabs(u) <= c) {
                const double k = r * (1 - std::exp(-2 * q * t));
                const double e1 = std::exp(q * (u - c)), e2 = std::exp(-q * (u + c));
                g = -src / (q * q) * k * (e1 + e2);
                dg = -src / q * k * (e1 - e2);
            } else {
                const double v = half - std::fabs(u);  // distance to the plate
                const double k = r * (1 - std::exp(-2 * q * c));
                const double e1 = std::exp(-q * (t - v)), e2 = std::exp(-q * (t + v));
                g = -src / (q * q) * (1 - k * (e1 + e2));
                dg = -src / q * k * (e1 - e2) * (u > 0 ? 1 : -1);
            }
            h.g.push_back(g);
            h.dg.push_back(dg);
        }
        hs.push_back(std::move(h));
    }

    Field f;
    f.a.assign(kWidth * kHeight, 0);
    f.bx.assign(kWidth * kHeight, 0);
    f.by.assign(kWidth * kHeight, 0);
    for (int row = 0; row < kHeight; ++row)
        for (int col = 0; col < kWidth; ++col) {
            double a = 0, bx = 0, by = 0;
            for (const Harmonic& h : hs) {
                a += h.g[row] * h.s[col];
                bx += h.dg[row] * h.s[col];
                by -= h.q * h.g[row] * h.cs[col];
            }
            const int i = row * kWidth + col;
            f.a[i] = a;
            f.bx[i] = bx;
            f.by[i] = by;
        }
    return f;
}

// What a point (x, y) of the picture falls on.
enum class Spot { Air, Magnet, Rim };

struct Poles {
    double pitch, firstNorth, halfWidth;

    // Cyclic: the pole index and the offset from its centre wrap with x.
    // north: the magnet turns a north face to the coils.
    Spot at(double x, double y, bool& north) const {
        const bool top = y < kMagnetRows, bottom = y >= kHeight - kMagnetRows;
        if (!top && !bottom) return Spot::Air;
        const double d = x - firstNorth;
        const double k = std::floor(d / pitch + 0.5);
        const double dx = d - k * pitch;
        if (std::fabs(dx) > halfWidth) return Spot::Air;
        north = (std::fmod(std::fabs(k), 2.0) == 0) == top;
        const double yIn = top ? y : y - (kHeight - kMagnetRows);
        const double rim = 1.2;
        if (halfWidth - std::fabs(dx) < rim || (top && kMagnetRows - yIn < rim) || (bottom && yIn < rim))
            return Spot::Rim;
        return Spot::Magnet;
    }
};

// Coverage masks: white where a shape covers, smoothed at its edges.
QImage blankMask() {
    QImage mask(kWidth, kHeight, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

void coverWith(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
}

// Coverage (0..255) of the magnets' letters, drawn from the outlines of a
// real typeface and antialiased by Qt's rasteriser; each letter is centred in
// its magnet, and drawn once more a turn away where it crosses the seam.
QImage letterMask(const Poles& magnets, int poles, const QString& family) {
    QFont font(family);
    font.setPixelSize(44);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath glyph[2];  // 0: S, 1: N, centred on the origin
    for (int n = 0; n < 2; ++n) {
        QPainterPath p;
        p.addText(0, 0, font, n ? QStringLiteral("N") : QStringLiteral("S"));
        const QRectF box = p.boundingRect();
        glyph[n] = p.translated(-box.center());
    }
    QImage mask = blankMask();
    QPainter painter(&mask);
    coverWith(painter);
    for (int k = 0; k < poles; ++k) {
        const double cx = magnets.firstNorth + k * magnets.pitch;
        for (const bool top : {true, false}) {
            const bool north = (k % 2 == 0) == top;
            const double cy = top ? kMagnetRows / 2.0 : kHeight - kMagnetRows / 2.0;
            for (const double shift : {-double(kWidth), 0.0, double(kWidth)})
                painter.drawPath(glyph[north].translated(cx + shift, cy));
        }
    }
    painter.end();
    return mask;
}

// Coverage of the arrowheads that show which way the lines run, from N into
// S: on the line through each pole's centre, in the free air between the
// magnets and the coils' end turns (elsewhere the lines crowd too close).
constexpr int kArrowRows[2] = {72, 288};
QImage arrowMask(const Field& f, const Poles& magnets, int poles) {
    QImage mask = blankMask();
    QPainter painter(&mask);
    coverWith(painter);
    for (const int row : kArrowRows)
        for (int k = 0; k < poles; ++k) {
            const double centre = magnets.firstNorth + k * magnets.pitch;
            // Where the line A = 0, the pole's centre line, crosses this row.
            const int from = int(std::floor(centre - magnets.pitch / 2)),
                      to = int(std::ceil(centre + magnets.pitch / 2));
            for (int x = from; x < to; ++x) {
                const int c0 = ((x % kWidth) + kWidth) % kWidth, c1 = (c0 + 1) % kWidth;
                const double a0 = f.at(f.a, c0, row), a1 = f.at(f.a, c1, row);
                if ((a0 < 0) == (a1 < 0) || a0 == a1) continue;
                const double t = a0 / (a0 - a1);
                const double bx = f.at(f.bx, c0, row) * (1 - t) + f.at(f.bx, c1, row) * t;
                const double by = f.at(f.by, c0, row) * (1 - t) + f.at(f.by, c1, row) * t;
                const double len = std::hypot(bx, by);
                if (len <= 0) continue;
                const QPointF dir(bx / len, by / len), across(-dir.y(), dir.x());
                const QPointF at(x + t + 0.5, row + 0.5);
                const QPointF head[3] = {at + dir * 6.0, at - dir * 5.0 + across * 5.0, at - dir * 5.0 - across * 5.0};
                for (const double shift : {-double(kWidth), 0.0, double(kWidth)}) {
                    QPointF moved[3];
                    for (int i = 0; i < 3; ++i) moved[i] = head[i] + QPointF(shift, 0);
                    painter.drawPolygon(moved, 3);
                }
                break;
            }
        }
    painter.end();
    return mask;
}

std::vector<uint8_t> render(int poles, const QString& family) {
    const Field f = computeField(poles);
    const double pitch = double(kWidth) / poles;
    // B_y peaks, and an N magnet is centred, half a pitch before the phase column.
    const Poles magnets{pitch, kPhaseColumn - pitch / 2, kFill * pitch / 2};
    const QImage letters = letterMask(magnets, poles, family);

    // Tint and line spacing are scaled to the middle row, where the coils are,
    // so both pole counts look alike there: 11 lines per pole cross the gap.
    // Levels k * step with aGap half-way between two of them keep the saddle
    // between poles off every line.
    double bMid = 0, aGap = 0;
    for (int col = 0; col < kWidth; ++col) {
        bMid = std::max(bMid, std::fabs(f.at(f.by, col, kHeight / 2)));
        aGap = std::max(aGap, std::fabs(f.at(f.a, col, kHeight / 2)));
    }
    const double step = aGap / 5.5;
    const QImage arrows = arrowMask(f, magnets, poles);

    const Rgb north = hsl(6, 0.72, 0.50), south = hsl(218, 0.68, 0.48);
    const Rgb ink{0.17, 0.17, 0.17};  // grey: lines never turn a pole's tint to the other one

    std::vector<uint8_t> rgb(size_t(kWidth) * kHeight * 3);
    for (int row = 0; row < kHeight; ++row)
        for (int col = 0; col < kWidth; ++col) {
            const double by = f.at(f.by, col, row);
            const double s = std::clamp(by / bMid, -1.0, 1.0);
            const double m = std::pow(std::fabs(s), 0.6);
            Rgb air = hsl(s >= 0 ? 14 : 212, 0.85 * m, 0.90 - 0.10 * m);

            // Field lines, anti-aliased by their distance in px: level offset
            // over |grad A|. Towards the magnets the flux crowds up to 25 times
            // denser than in the gap, so a line k * step with k an odd multiple
            // of 2^tier fades out where lines of its tier and above come closer
            // than kMinSpacing: every 2nd line goes, then every 4th, and so on.
            const double b = f.at(f.a, col, row) / step;
            const double pxPerLevel = step / std::max(std::hypot(f.at(f.bx, col, row), by), 1e-300);
            auto stroke = [](double dist) { return std::clamp(1.1 - dist, 0.0, 1.0); };
            double line = stroke(std::fabs(b) * pxPerLevel);  // A = 0, at the pole centres
            for (int tier = 0; tier < 20; ++tier) {
                const double w = std::ldexp(1.0, tier);
                const double odd = 2 * std::round((b / w - 1) / 2) + 1;
                const double fade = std::clamp(pxPerLevel * w / kMinSpacing - 1, 0.0, 1.0);
                line = std::max(line, fade * stroke(std::fabs(b / w - odd) * w * pxPerLevel));
            }
            air = mix(air, ink, 0.85 * std::max(line, arrows.constScanLine(row)[col] / 255.0));

            // Magnets and rims, 4x4 samples per pixel, then the letters.
            Rgb sum{0, 0, 0};
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    bool isNorth = false;
                    const double x = col - 0.5 + (i + 0.5) / 4, y = row + (j + 0.5) / 4;
                    const Spot spot = magnets.at(x, y, isNorth);
                    const Rgb body = isNorth ? north : south;
                    Rgb px = air;
                    if (spot == Spot::Magnet) px = mix(body, ink, 0.25 * line);
                    else if (spot == Spot::Rim) px = mix(body, ink, 0.45);
                    sum = {sum.r + px.r, sum.g + px.g, sum.b + px.b};
                }
            sum = mix(sum, {16, 16, 16}, letters.constScanLine(row)[col] / 255.0);
            uint8_t* out = &rgb[(size_t(row) * kWidth + col) * 3];
            out[0] = uint8_t(std::lround(std::clamp(sum.r / 16, 0.0, 1.0) * 255));
            out[1] = uint8_t(std::lround(std::clamp(sum.g / 16, 0.0, 1.0) * 255));
            out[2] = uint8_t(std::lround(std::clamp(sum.b / 16, 0.0, 1.0) * 255));
        }
    return rgb;
}

void put16(std::vector<uint8_t>& v, unsigned x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// 24-bit BMP: BITMAPFILEHEADER + BITMAPINFOHEADER, rows bottom-up in BGR,
// each padded to 4 bytes.
std::vector<uint8_t> encodeBmp(const std::vector<uint8_t>& rgb) {
    const uint32_t stride = (kWidth * 3 + 3) & ~3u;
    const uint32_t pixelBytes = stride * kHeight;
    std::vector<uint8_t> v;
    v.reserve(54 + pixelBytes);
    v.push_back('B');
    v.push_back('M');
    put32(v, 54 + pixelBytes);
    put32(v, 0);
    put32(v, 54);
    put32(v, 40);
    put32(v, kWidth);
    put32(v, kHeight);
    put16(v, 1);   // planes
    put16(v, 24);  // bits per pixel
    put32(v, 0);   // BI_RGB
    put32(v, pixelBytes);
    put32(v, 2835);  // 72 dpi
    put32(v, 2835);
    put32(v, 0);
    put32(v, 0);
    for (int row = kHeight - 1; row >= 0; --row) {
        const uint8_t* p = &rgb[size_t(row) * kWidth * 3];
        for (int col = 0; col < kWidth; ++col, p += 3) {
            v.push_back(p[2]);
            v.push_back(p[1]);
            v.push_back(p[0]);
        }
        for (uint32_t pad = kWidth * 3; pad < stride; ++pad) v.push_back(0);
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fieldgen <poles: 8 or 10> <output.bmp>\n");
        return 2;
    }
    const std::string arg = argv[1];
    if (arg != "8" && arg != "10") {
        std::fprintf(stderr, "fieldgen: the number of poles must be 8 or 10, not '%s'\n", argv[1]);
        return 2;
    }
    // Letters need Qt's font machinery, which needs an application; this tool
    // never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(VELMORIN_LETTER_FONT));
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (families.isEmpty()) {
        std::fprintf(stderr, "fieldgen: cannot load the letter typeface %s\n", VELMORIN_LETTER_FONT);
        return 1;
    }
    const std::vector<uint8_t> bmp = encodeBmp(render(std::atoi(argv[1]), families.first()));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "fieldgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
