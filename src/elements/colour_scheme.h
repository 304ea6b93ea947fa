// SPDX-License-Identifier: MIT
#pragma once

#include "elements/colour.h"
#include "elements/palette_table.h"

#include <QString>
#include <QStringList>

#include <optional>

// The palette the scene is painted in. The logic writes the classic colours;
// the element layer maps them here when it paints.
struct ColourScheme {
    Palette palette = Palette::Classic;
    Colour map(Colour c, ColourUse use) const;
    // Trace width in thin-line widths.
    int traceWidth() const { return paletteRow(palette).traceWidth; }
    // The phasor view's arrow of hub coil 3, 4 or 5 (index 0 to 2).
    QColor coil(int index) const;
    bool backsTextOnPictures() const { return paletteRow(palette).backsText; }
    bool operator==(const ColourScheme&) const = default;
};

// The backing of text painted in `text` on a picture: black or white,
// whichever stands further from it.
QColor textBacking(QColor text);

std::optional<Palette> paletteNamed(const QString& name);
QString paletteName(Palette p);
QStringList paletteNames();
