// SPDX-License-Identifier: MIT
#include "elements/colour_scheme.h"

#include "elements/colour_math.h"

namespace {

// These are the classic colours in Colour byte order, with red in the low byte.
constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kDarkGreen = 0x008000, kBlue = 0xFF0000;

// 0xRRGGBB as a Colour (blue in the high byte).
constexpr Colour bgr(uint32_t v) { return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF); }

}  // namespace

Colour ColourScheme::map(Colour c, ColourUse use) const {
    const PaletteRow& row = paletteRow(palette);
    // A row remaps a use only when bit `use` of row.mapped is set; otherwise every colour passes
    // through unchanged.
    if (!(row.mapped & (1u << int(use)))) return c;
    switch (c) {
    case kRed: return bgr(row.red);
    case kGreen:
    // Both green and dark green become the palette's single green.
    case kDarkGreen: return bgr(row.green);
    case kBlue: return bgr(row.blue);
    default: return c;
    }
}

// The row's coil entry is read as a QRgb, 0xRRGGBB with red high, unlike the Colour values that
// map returns.
QColor ColourScheme::coil(int index) const { return QColor::fromRgb(QRgb(paletteRow(palette).coils[index])); }

QColor textBacking(QColor text) {
    const QRgb t = text.rgb();
    // A tie picks black. For example, grey 128 has a contrast of about 5.3 against black and 4.0
    // against white, so it gets black.
    return contrastRatio(t, qRgb(0, 0, 0)) >= contrastRatio(t, qRgb(255, 255, 255)) ? QColor(Qt::black)
                                                                                    : QColor(Qt::white);
}

std::optional<Palette> paletteNamed(const QString& name) {
    // The match is exact and case-sensitive, and the first matching row wins.
    for (const PaletteRow& r : kPalettes)
        if (name == QLatin1String(r.name)) return r.id;
    return std::nullopt;
}

QString paletteName(Palette p) { return QLatin1String(paletteRow(p).name); }

QStringList paletteNames() {
    QStringList names;
    for (const PaletteRow& r : kPalettes) names << QLatin1String(r.name);
    return names;
}
