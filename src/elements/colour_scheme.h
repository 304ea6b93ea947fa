// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class Palette { Classic, Projector, Colorblind };

// What a colour paints: the same value is a coil's fill, a marker, a trace.
enum class ColourUse { Back, Stroke, Trace, Fill, Text };

// The palette the scene is painted in. The logic writes the classic colours;
// the element layer maps them here when it paints.
struct ColourScheme {
    Palette palette = Palette::Classic;
    Colour map(Colour c, ColourUse use) const;
    // Trace width in thin-line widths.
    int traceWidth() const { return palette == Palette::Projector ? 2 : 1; }
    // Text standing on a picture gets a dark backing of its own.
    bool backsTextOnPictures() const { return palette == Palette::Projector; }
    bool operator==(const ColourScheme&) const = default;
};

std::optional<Palette> paletteNamed(const QString& name);
QString paletteName(Palette p);
QStringList paletteNames();
