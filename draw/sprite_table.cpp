// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a sprite's pixels from the picture it was painted on, and copying them by rows.
#include "draw/sprite_table.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies `count` pixels four at a time, the last four overlapping the ones before: a car's rows
// are 9 or 17 pixels long, too short for a call to memcpy to pay.
void copyRun(QRgb* to, const QRgb* from, int count) {
    // Fewer than four pixels go one by one, since the final four-pixel block would start before
    // `to`.
    if (count < 4) {
        for (int n = 0; n < count; ++n) {
            to[n] = from[n];
        }
        return;
    }
    // Blocks stop while pixels remain past them; the last block then covers the tail. For 9
    // pixels: 0–3, 4–7, then 5–8.
    for (int n = 0; n + 4 < count; n += 4) {
        std::memcpy(to + n, from + n, 4 * sizeof(QRgb));
    }
    std::memcpy(to + count - 4, from + count - 4, 4 * sizeof(QRgb));
}

}  // namespace

Sprite Sprite::of(const QImage& painted, QPoint anchor) {
    const auto drawn = [&](int x, int y) { return qAlpha(painted.pixel(x, y)) != 0; };
    QRect box;
    // A first pass finds the box of all pixels with non-zero alpha; with none drawn the box is
    // null, no row is read and the sprite stays empty.
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (drawn(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    Sprite sprite;
    sprite.left_ = box.left() - anchor.x();
    sprite.top_ = box.top() - anchor.y();
    sprite.width_ = box.width();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        Row row;
        int x = box.left();
        // Each row is skipped to its first drawn pixel, then through its run; any drawn pixel
        // after that run means two runs, and an empty sprite is returned.
        for (; x <= box.right() && !drawn(x, y); ++x) {
        }
        row.first = x - box.left();
        for (; x <= box.right() && drawn(x, y); ++x) {
        }
        row.count = x - box.left() - row.first;
        for (; x <= box.right(); ++x) {
            if (drawn(x, y)) {
                return {};
            }
        }
        sprite.rows_.push_back(row);
        const auto* const line = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        // The whole box width is stored for every row, so `from` steps by width_ in copyTo.
        sprite.pixels_.insert(sprite.pixels_.end(), line + box.left(), line + box.right() + 1);
    }
    return sprite;
}

void Sprite::copyTo(QRgb* picture, qsizetype stride, QSize size, int x, int y) const {
    const int left = x + left_;
    const int top = y + top_;
    const int rows = static_cast<int>(rows_.size());
    const QRgb* from = pixels_.data();
    if (left >= 0 && top >= 0 && left + width_ <= size.width() && top + rows <= size.height()) {
        QRgb* to = picture + top * stride + left;
        for (const Row& row : rows_) {
            copyRun(to + row.first, from + row.first, row.count);
            to += stride;
            from += width_;
        }
        return;
    }
    // The edge-cut path clamps each run to the picture's columns and keeps the source aligned:
    // with left = -3 and a run at 1 of 5, columns 0–2 of the picture take box columns 3–5.
    for (int n = 0; n < rows; ++n, from += width_) {
        const Row& row = rows_[static_cast<std::size_t>(n)];
        const int first = std::max(left + row.first, 0);
        const int end = std::min(left + row.first + row.count, size.width());
        if (top + n >= 0 && top + n < size.height() && first < end) {
            copyRun(picture + (top + n) * stride + first, from + (first - left), end - first);
        }
    }
}
