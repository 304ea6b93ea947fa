// SPDX-License-Identifier: MIT
// The scene's palettes, each once: its name on the command line, its texts in
// the menu and in --help, and how it paints the phases' red, green and blue.
// --help, --palette, the "Colori" submenu and the documents' checks read it.
#pragma once

#include "elements/colour.h"

#include <QtGlobal>

#include <initializer_list>

enum class Palette { Classic, Projector, Colorblind };

// What a colour paints: the same value is a coil's fill, a marker, a trace.
enum class ColourUse { Back, Stroke, Trace, Fill, Text };

constexpr unsigned usesOf(std::initializer_list<ColourUse> uses) {
    unsigned bits = 0;
    for (ColourUse u : uses) bits |= 1u << int(u);
    return bits;
}

struct PaletteRow {
    Palette id;
    const char* name;      // on the command line
    const char* menuText;  // in the "Colori" submenu, context "Form1"
    const char* helpText;  // after the name in --help, context "CommandLine"
    // The phases' red, green (light and dark) and blue as painted, 0xRRGGBB,
    // for the uses in `mapped`; the other uses keep the classic colours.
    uint32_t red, green, blue;
    unsigned mapped;
    int traceWidth;  // in thin-line widths
    // Text standing on a picture (the field image, a canvas) stands on a
    // backing of its own.
    bool backsText;
    // The phasor view's arrows of hub coils 3, 4 and 5, 0xRRGGBB: apart from
    // the three traces, which are other things on the oscilloscope.
    uint32_t coils[3];
};

inline constexpr PaletteRow kPalettes[] = {
    {Palette::Classic,
     "classic",
     QT_TRANSLATE_NOOP("Form1", "Classici"),
     QT_TRANSLATE_NOOP("CommandLine", "classici, il predefinito"),
     0xFF0000,
     0x00FF00,
     0x0000FF,
     0,
     1,
     false,
     {0xD06000, 0xA000A0, 0x000000}},
    // Dark enough for 4.5 : 1 on the scope's pale yellow, on white and on the green coils.
    {Palette::Projector,
     "projector",
     QT_TRANSLATE_NOOP("Form1", "Per il proiettore"),
     QT_TRANSLATE_NOOP("CommandLine", "per il proiettore"),
     0xA00000,
     0x006400,
     0x0000C0,
     usesOf({ColourUse::Stroke, ColourUse::Trace, ColourUse::Fill}),
     2,
     true,
     {0xA05000, 0x800080, 0x000000}},
    // Red-orange, teal and violet stay apart for protan, deutan and tritan eyes
    // and keep 3 : 1 on the scope's pale yellow and the rotor view's grey.
    {Palette::Colorblind,
     "colorblind",
     QT_TRANSLATE_NOOP("Form1", "Per chi confonde i colori"),
     QT_TRANSLATE_NOOP("CommandLine", "per chi confonde i colori"),
     0xF03000,
     0x006060,
     0xC030F0,
     usesOf({ColourUse::Back, ColourUse::Stroke, ColourUse::Trace, ColourUse::Fill}),
     1,
     true,
     {0x00A080, 0x000090, 0x000000}},
};

constexpr const PaletteRow& paletteRow(Palette p) {
    for (const PaletteRow& r : kPalettes)
        if (r.id == p) return r;
    return kPalettes[0];
}
