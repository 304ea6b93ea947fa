/*
 * Keeps pictures under integer handles and copies rectangles of them onto a canvas's picture.
 * SurfaceStore gives out positive handles on create, drops them on release, and looks them up with
 * get, which returns null for an unknown handle. BitBlt clips the rectangle to both images, then
 * copies it row by row or through QPainter.
 */
#include "shell/surfaces.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

int32_t SurfaceStore::create(QImage picture) {
    while (next_ <= 0 || surfaces_.count(next_)) ++next_;  // skip 0 and handles in use after a wrap
    const int32_t h = next_++;
    surfaces_.emplace(h, std::move(picture));
    return h;
}

bool SurfaceStore::release(int32_t handle) {
    return surfaces_.erase(handle) > 0;
}

const QImage* SurfaceStore::get(int32_t handle) const {
    const auto it = surfaces_.find(handle);
    return it == surfaces_.end() ? nullptr : &it->second;
}

void BitBlt(Surface dst, int x, int y, int w, int h, const QImage* src, int sx, int sy) {
    if (!dst || !src || src->isNull() || w <= 0 || h <= 0) return;
    QImage& out = *dst.image;
    const qreal dpr = out.devicePixelRatio();
    const int outW = int(out.width() / dpr), outH = int(out.height() / dpr);

    // Clip the rectangle against the source and then the destination.
    int left = std::max({0, -sx, -x});
    int top = std::max({0, -sy, -y});
    // For example, w 100, sx -10, x 5, a source 50 wide and a destination 80 wide give left 10 and
    // right min(100, 60, 75) = 60. Source columns 0..49 then land at destination columns 15..64.
    int right = std::min({w, src->width() - sx, outW - x});
    int bottom = std::min({h, src->height() - sy, outH - y});
    if (right <= left || bottom <= top) return;

    if (dpr == 1.0 && src->format() == out.format() && out.depth() == 32) {
        // Row addresses by hand: scanLine() checks for a shared copy on every row.
        const size_t bytes = size_t(right - left) * 4;
        const qsizetype fromStride = src->bytesPerLine(), toStride = out.bytesPerLine();
        const uchar* from = src->constBits() + (sy + top) * fromStride + size_t(sx + left) * 4;
        uchar* to = out.bits() + (y + top) * toStride + size_t(x + left) * 4;
        for (int r = top; r < bottom; ++r, from += fromStride, to += toStride) std::memcpy(to, from, bytes);
        return;
    }
    // Source mode writes the pixels unchanged, alpha included, the same as the byte copy above.
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(x + left, y + top, right - left, bottom - top), *src,
                QRectF(sx + left, sy + top, right - left, bottom - top));
}
