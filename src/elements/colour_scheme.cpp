// SPDX-License-Identifier: MIT
#include "elements/colour_scheme.h"

namespace {

constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kDarkGreen = 0x008000, kBlue = 0xFF0000;

// 0xRRGGBB as a Colour (blue in the high byte).
constexpr Colour rgb(uint32_t v) { return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF); }

// Dark enough for 4.5 : 1 on the scope's pale yellow, on white and on the green coils.
Colour projector(Colour c, ColourUse use) {
    if (use != ColourUse::Stroke && use != ColourUse::Trace && use != ColourUse::Fill) return c;
    switch (c) {
    case kRed: return rgb(0xA00000);
    case kGreen:
    case kDarkGreen: return rgb(0x006400);
    case kBlue: return rgb(0x0000C0);
    default: return c;
    }
}

// Red-orange, teal and violet stay apart for protan, deutan and tritan eyes
// and keep 3 : 1 on the scope's pale yellow and the rotor view's grey.
Colour colorblind(Colour c, ColourUse use) {
    if (use == ColourUse::Text) return c;
    switch (c) {
    case kRed: return rgb(0xF03000);
    case kGreen:
    case kDarkGreen: return rgb(0x006060);
    case kBlue: return rgb(0xC030F0);
    default: return c;
    }
}

}  // namespace

Colour ColourScheme::map(Colour c, ColourUse use) const {
    switch (palette) {
    case Palette::Projector: return projector(c, use);
    case Palette::Colorblind: return colorblind(c, use);
    case Palette::Classic: break;
    }
    return c;
}

std::optional<Palette> paletteNamed(const QString& name) {
    for (Palette p : {Palette::Classic, Palette::Projector, Palette::Colorblind})
        if (name == paletteName(p)) return p;
    return std::nullopt;
}

QString paletteName(Palette p) {
    switch (p) {
    case Palette::Projector: return QStringLiteral("projector");
    case Palette::Colorblind: return QStringLiteral("colorblind");
    case Palette::Classic: break;
    }
    return QStringLiteral("classic");
}

QStringList paletteNames() {
    return {QStringLiteral("classic"), QStringLiteral("projector"), QStringLiteral("colorblind")};
}
