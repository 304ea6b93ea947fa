// SPDX-License-Identifier: MIT
#include "elements/surface_store.h"

int32_t SurfaceStore::create(QImage picture) {
    while (next_ <= 0 || surfaces_.count(next_)) ++next_;  // skip 0 and handles in use after a wrap
    // Handles count up from 1, so the first creates return 1, 2, 3, and a released handle comes
    // back only after a wrap.
    const int32_t h = next_++;
    surfaces_.emplace(h, std::move(picture));
    return h;
}

bool SurfaceStore::release(int32_t handle) { return surfaces_.erase(handle) > 0; }

const QImage* SurfaceStore::get(int32_t handle) const {
    const auto it = surfaces_.find(handle);
    // Null for an unknown handle; otherwise it points into the map's node, which stays put until
    // that handle is released.
    return it == surfaces_.end() ? nullptr : &it->second;
}

void BitBlt(Surface dst, int x, int y, int w, int h, const QImage* src, int sx, int sy) {
    if (!dst || !src || src->isNull() || w <= 0 || h <= 0) return;
    dst.canvas->blockCopy(x, y, w, h, *src, sx, sy);
}
