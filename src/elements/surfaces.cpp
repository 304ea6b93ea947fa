// SPDX-License-Identifier: MIT
#include "elements/surfaces.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

int32_t SurfaceStore::create(QImage picture) {
    while (next_ <= 0 || surfaces_.count(next_)) ++next_;  // skip 0 and handles in use after a wrap
    const int32_t h = next_++;
    surfaces_.emplace(h, std::move(picture));
    return h;
}

bool SurfaceStore::release(int32_t handle) { return surfaces_.erase(handle) > 0; }

const QImage* SurfaceStore::get(int32_t handle) const {
    const auto it = surfaces_.find(handle);
    return it == surfaces_.end() ? nullptr : &it->second;
}

namespace {

void copyRows(QImage& out, int x, int y, const QImage& src, int sx, int sy, int w, int h) {
    // Row addresses by hand: scanLine() checks for a shared copy on every row.
    const size_t bytes = size_t(w) * 4;
    const qsizetype fromStride = src.bytesPerLine(), toStride = out.bytesPerLine();
    const uchar* from = src.constBits() + sy * fromStride + size_t(sx) * 4;
    uchar* to = out.bits() + y * toStride + size_t(x) * 4;
    for (int r = 0; r < h; ++r, from += fromStride, to += toStride) std::memcpy(to, from, bytes);
}

// The copy in device pixels: the destination's edges map as every other edge
// of the scene does, the source comes from the canvas's scaled picture.
void scaledBitBlt(Surface dst, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    QImage& out = *dst.image;
    const qreal dpr = out.devicePixelRatio();
    const QImage& pic = dst.canvas->scaledPicture(src);
    const double f = dst.canvas->scale() * dpr;
    auto devX = [&](double v) { return int(std::floor(dst.canvas->mapPoint(v, 0).x() * dpr + 0.5)); };
    auto devY = [&](double v) { return int(std::floor(dst.canvas->mapPoint(0, v).y() * dpr + 0.5)); };
    // Source limits of the unscaled picture, at the device's resolution.
    const int srcW = std::min(pic.width(), int(std::floor(src.width() * f + 0.5)) + 2);
    const int srcH = std::min(pic.height(), int(std::floor(src.height() * f + 0.5)));
    int dx = devX(x), dy = devY(y);
    int dw = devX(x + w) - dx, dh = devY(y + h) - dy;
    int px = int(std::floor(sx * f + 0.5)), py = int(std::floor(sy * f + 0.5));
    // Rounding may ask for a column or two past the picture's edge: take them
    // from one step further left, which the wrap makes the same picture.
    const int over = px + dw - srcW;
    if (over > 0 && over <= 2 && px >= over) px -= over;
    const int left = std::max({0, -px, -dx});
    const int top = std::max({0, -py, -dy});
    const int right = std::min({dw, srcW - px, out.width() - dx});
    const int bottom = std::min({dh, srcH - py, out.height() - dy});
    if (right <= left || bottom <= top) return;
    copyRows(out, dx + left, dy + top, pic, px + left, py + top, right - left, bottom - top);
}

}  // namespace

void BitBlt(Surface dst, int x, int y, int w, int h, const QImage* src, int sx, int sy) {
    if (!dst || !src || src->isNull() || w <= 0 || h <= 0) return;
    if (dst.canvas) dst.canvas->noteCopy({*src, x, y, w, h, sx, sy});
    QImage& out = *dst.image;
    const qreal dpr = out.devicePixelRatio();
    if (dst.canvas && (dst.canvas->scale() != 1.0 || dpr != 1.0)) {
        scaledBitBlt(dst, x, y, w, h, *src, sx, sy);
        return;
    }
    const int outW = int(out.width() / dpr), outH = int(out.height() / dpr);

    // Clip the rectangle against the source and then the destination.
    int left = std::max({0, -sx, -x});
    int top = std::max({0, -sy, -y});
    int right = std::min({w, src->width() - sx, outW - x});
    int bottom = std::min({h, src->height() - sy, outH - y});
    if (right <= left || bottom <= top) return;

    if (dpr == 1.0 && src->format() == out.format() && out.depth() == 32) {
        copyRows(out, x + left, y + top, *src, sx + left, sy + top, right - left, bottom - top);
        return;
    }
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(x + left, y + top, right - left, bottom - top), *src,
                QRectF(sx + left, sy + top, right - left, bottom - top));
}
