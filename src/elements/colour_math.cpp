// SPDX-License-Identifier: MIT
#include "elements/colour_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Undoes the sRGB transfer curve, with a linear piece at and below 0.04045 and a power curve above
// it; for example, channel 128 gives about 0.216.
double srgbToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int linearToSrgb(double v) {
    // The clamp turns a negative matrix result into 0 before it reaches pow, and anything over 1
    // into 255.
    v = std::clamp(v, 0.0, 1.0);
    const double c = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(c * 255));
}

double relativeLuminance(QRgb c) {
    // The weights are each primary's share of linear luminance and they sum to 1, so white gives 1
    // and black gives 0.
    return 0.2126 * srgbToLinear(qRed(c)) + 0.7152 * srgbToLinear(qGreen(c)) + 0.0722 * srgbToLinear(qBlue(c));
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 is added on both sides, so white on black gives 1.05 / 0.05 = 21 and equal colours
    // give 1, whatever the argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Lab toLab(QRgb c) {
    const double r = srgbToLinear(qRed(c)), g = srgbToLinear(qGreen(c)), b = srgbToLinear(qBlue(c));
    // X and Z are divided by the D65 white point so that white gives x = y = z = 1, and therefore
    // L 100 with a and b at 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // Above (6/29)^3 this takes the cube root; below it a linear piece that meets the cube root
    // there keeps near-black values finite.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE2000(const Lab& x, const Lab& y) {
    constexpr double deg = std::numbers::pi / 180;
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double cBar = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    // g stretches the a axis for low-chroma pairs: it is 0.5 when cBar is 0 and falls towards 0
    // once chroma passes 25.
    const double g = 0.5 * (1 - std::sqrt(pow7(cBar) / (pow7(cBar) + pow7(25))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    const auto hue = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) / deg;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    double dh = 0;
    // The hue difference counts only when both colours have chroma, and it is wrapped into
    // -180..180, so hues 350 and 10 differ by 20.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        else if (dh < -180) dh += 360;
    }
    const double dL = y.L - x.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * deg);
    const double lBar = (x.L + y.L) / 2, cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    // If either chroma is zero, the mean hue is the plain sum. Otherwise hues more than 180 apart
    // are averaged across the wrap, so 350 and 10 give (360 - 360) / 2 = 0.
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) hBar = (h1 + h2) / 2;
        else hBar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos((hBar - 30) * deg) + 0.24 * std::cos(2 * hBar * deg) +
                     0.32 * std::cos((3 * hBar + 6) * deg) - 0.20 * std::cos((4 * hBar - 63) * deg);
    // dTheta is near zero except around hue 275; there it drives rt, which couples the chroma and
    // hue terms.
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rc = 2 * std::sqrt(pow7(cBarP) / (pow7(cBarP) + pow7(25)));
    const double sl = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sc = 1 + 0.045 * cBarP, sh = 1 + 0.015 * cBarP * t;
    const double rt = -std::sin(2 * dTheta * deg) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

QRgb simulate(QRgb c, Deficiency d) {
    static constexpr double m[3][3][3] = {
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
    };
    // The values 1 to 3 index the three matrices in enum order. The result is built with qRgb, so
    // it is always opaque.
    if (d == Deficiency::None) return c;
    const auto& k = m[int(d) - 1];
    const double in[3] = {srgbToLinear(qRed(c)), srgbToLinear(qGreen(c)), srgbToLinear(qBlue(c))};
    int out[3];
    // Each output channel is one matrix row dotted with the linear input, then converted back to
    // 8-bit sRGB.
    for (int i = 0; i < 3; ++i) out[i] = linearToSrgb(k[i][0] * in[0] + k[i][1] * in[1] + k[i][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}
