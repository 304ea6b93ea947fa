// SPDX-License-Identifier: MIT
#include "elements/standing_layer.h"

#include <algorithm>
#include <cstring>

namespace {

// On a row that is blended anyway, an opaque run shorter than this is copied
// from the picture and then blended over: cheaper than stopping the copy.
constexpr int kSkip = 16;

// Pixels between the strips standing on the view come a few at a time, some
// fifty a row: a call of memcpy each cost more than the copy itself.
void copyPixels(uchar* to, const uchar* from, int n) {
    if (n > 24) {
        std::memcpy(to, from, size_t(n) * 4);
        return;
    }
    for (; n >= 4; n -= 4, to += 16, from += 16) std::memcpy(to, from, 16);
    for (; n > 0; --n, to += 4, from += 4) std::memcpy(to, from, 4);
}

}  // namespace

void StandingLayer::draw(QSize size, qreal dpr, const std::function<void(QPainter&)>& paint) {
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr);
    image_.fill(Qt::transparent);
    {
        QPainter p(&image_);
        paint(p);
    }
    index();
    valid_ = true;
    ++draws_;
}

void StandingLayer::index() {
    rows_.assign(size_t(image_.height()), Row{});
    runs_.clear();
    empty_ = true;
    for (int y = 0; y < image_.height(); ++y) {
        const auto* px = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        Row& row = rows_[size_t(y)];
        row.runBegin = int(runs_.size());
        for (int x = 0; x < image_.width();) {
            const uint a = qAlpha(px[x]);
            if (a == 0) {
                ++x;
                continue;
            }
            if (row.last < 0) row.first = x;
            if (a < 255) {
                row.smoothed = true;
                row.last = x++;
                continue;
            }
            const int begin = x;
            while (x < image_.width() && qAlpha(px[x]) == 255) ++x;
            runs_.push_back(Run{begin, x});
            row.last = x - 1;
        }
        row.runEnd = int(runs_.size());
        if (row.last >= 0) empty_ = false;
    }
}

StandingLayer::Composer::Composer(const StandingLayer& layer, QImage& target, QPoint offset)
    : layer_(layer), target_(target), offset_(offset) {}

void StandingLayer::Composer::compose(const QRect& r, const QImage& picture, QPoint from) {
    const qsizetype ts = target_.bytesPerLine(), ps = picture.bytesPerLine(), ls = layer_.image_.bytesPerLine();
    uchar* tBase = target_.bits();
    const uchar* pBase = picture.constBits();
    const uchar* lBase = layer_.image_.constBits();
    const int lx0 = r.left() - offset_.x(), lx1 = lx0 + r.width();
    const Row none;
    QRect band;  // smoothed rows one under another, blended at once
    for (int i = 0; i < r.height(); ++i) {
        const int y = r.top() + i, ly = y - offset_.y();
        uchar* t = tBase + y * ts + qsizetype(r.left()) * 4;
        const uchar* f = pBase + (from.y() + i) * ps + qsizetype(from.x()) * 4;
        const uchar* l = lBase + ly * ls;
        const Row& row = ly >= 0 && ly < int(layer_.rows_.size()) ? layer_.rows_[size_t(ly)] : none;
        // Columns a to b of the layer, from the picture.
        const auto field = [&](int a, int b) {
            if (b > a) copyPixels(t + qsizetype(a - lx0) * 4, f + qsizetype(a - lx0) * 4, b - a);
        };
        if (!row.smoothed && !band.isEmpty()) {
            blend(band);
            band = QRect();
        }
        if (row.last < lx0 || row.first >= lx1) {
            field(lx0, lx1);
            continue;
        }
        int pos = lx0;
        for (int k = row.runBegin; k < row.runEnd; ++k) {
            const Run& run = layer_.runs_[size_t(k)];
            if (run.begin >= lx1) break;
            const int b = std::max(run.begin, lx0), e = std::min(run.end, lx1);
            if (e <= b || (row.smoothed && run.end - run.begin < kSkip)) continue;
            field(pos, b);
            // On a smoothed row the blend writes the opaque run.
            if (!row.smoothed) copyPixels(t + qsizetype(b - lx0) * 4, l + qsizetype(b) * 4, e - b);
            pos = std::max(pos, e);
        }
        field(pos, lx1);
        if (row.smoothed) {
            const int a = std::max(row.first, lx0), b = std::min(row.last + 1, lx1);
            const QRect span(a + offset_.x(), y, b - a, 1);
            band = band.isEmpty() ? span : band.united(span);
        }
    }
    if (!band.isEmpty()) blend(band);
}

void StandingLayer::Composer::blend(const QRect& band) {
    if (!painter_) {
        window_.emplace(target_.bits(), target_.width(), target_.height(), target_.bytesPerLine(), target_.format());
        painter_.emplace(&*window_);
    }
    painter_->drawImage(band.topLeft(), layer_.image_, band.translated(-offset_));
}
