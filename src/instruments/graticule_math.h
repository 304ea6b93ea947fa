// SPDX-License-Identifier: MIT
// The oscilloscope's dotted graticule, free of the window.
#pragma once

#include <QLineF>

#include <vector>

// One segment per dot of the graticule, in the screen's layout pixels: each
// dot is one pixel of the layout, a segment across the middle of that pixel
// covers it at any scale. Lines every division across and up and down from
// the axis, none on the axis itself.
std::vector<QLineF> graticuleDots();
