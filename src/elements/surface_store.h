// SPDX-License-Identifier: MIT
// Off-screen surfaces for the field images, addressed by a 32-bit handle
// (0 = none), and the block copy from such a surface into a canvas.
#pragma once

#include "elements/client_area.h"

#include <QImage>

#include <cstdint>
#include <map>

class SurfaceStore {
public:
    // Takes the picture over; the handle is positive.
    int32_t create(QImage picture);
    // False when the handle names no surface.
    bool release(int32_t handle);
    const QImage* get(int32_t handle) const;
    int count() const { return int(surfaces_.size()); }

private:
    std::map<int32_t, QImage> surfaces_;
    int32_t next_ = 1;
};

// Copies w x h pixels from (sx, sy) of src to (x, y) of the canvas. Only
// pixels that both pictures have take part; a width or height of 0 or less
// copies nothing.
void BitBlt(Surface dst, int x, int y, int w, int h, const QImage* src, int sx, int sy);
