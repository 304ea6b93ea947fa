// SPDX-License-Identifier: MIT
// Colour measures on 8-bit sRGB: contrast, CIELAB distance and what eyes
// with a colour-vision deficiency see.
#pragma once

#include <QRgb>

struct Lab {
    double L = 0, a = 0, b = 0;
};

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia };

double srgbToLinear(int channel);  // 0..255 to 0..1
int linearToSrgb(double v);        // 0..1 (clamped) to 0..255, rounded
// WCAG relative luminance and contrast ratio (1 to 21).
double relativeLuminance(QRgb c);
double contrastRatio(QRgb a, QRgb b);
// CIELAB under D65.
Lab toLab(QRgb c);
double deltaE2000(const Lab& x, const Lab& y);
// Machado, Oliveira and Fernandes (2009) at full severity, applied to linear RGB.
QRgb simulate(QRgb c, Deficiency d);
