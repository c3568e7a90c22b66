// SPDX-License-Identifier: GPL-3.0-or-later
// The sprites of the arena: each shape the game draws over and over, painted once, then copied.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/colour.h"

// What a sprite is of: an ellipse of a size (a, b) in its pen and brush colours, or a computer car
// heading (a, b) = (s, c) in its colour, pen and brush alike.
struct SpriteKey {
    enum Kind : std::uint8_t { ellipse, car } kind = ellipse;
    std::int16_t a = 0;
    std::int16_t b = 0;
    ColourValue pen = 0;
    ColourValue brush = 0;

    auto operator<=>(const SpriteKey&) const = default;
};

// A shape painted once: the box of its pixels around its anchor, and the one run of each row that
// it covers. Every shape the game draws is convex, so each row is one run.
class Sprite {
public:
    // The drawn (not transparent) pixels of `painted`, with the anchor at `anchor` in it. Empty
    // when nothing was drawn or a row's pixels are not one run: such a shape is painted where it
    // lands instead.
    static Sprite of(const QImage& painted, QPoint anchor);

    bool empty() const { return rows_.empty(); }
    // The box of its pixels with the anchor at (x, y).
    QRect box(int x, int y) const {
        return {x + left_, y + top_, width_, static_cast<int>(rows_.size())};
    }
    // Copies its pixels into a picture of `size` pixels, `stride` pixels a row, with the anchor at
    // (x, y) of the picture; the picture's edge cuts it.
    void copyTo(QRgb* picture, qsizetype stride, QSize size, int x, int y) const;

private:
    struct Row {
        int first = 0;
        int count = 0;
    };
    int left_ = 0;  // the box, from the anchor
    int top_ = 0;
    int width_ = 0;
    std::vector<Row> rows_;
    std::vector<QRgb> pixels_;  // the whole box, row by row
};

// The sprites made so far, found by what they are of. The rule: a sprite is made the first time
// its key is asked for and kept until the table is cleared, when the scale changes; finding one
// allocates nothing. The arena needs some thirty; a table holds at most `most`, and a shape past
// them is painted where it lands.
class SpriteTable {
public:
    static constexpr std::size_t most = 256;

    // The sprite of `key`, made by `make()` the first time; nothing when it is empty or the
    // table is full.
    template <typename Make>
    const Sprite* find(const SpriteKey& key, const Make& make) {
        auto found = sprites_.find(key);
        if (found == sprites_.end()) {
            if (sprites_.size() >= most) {
                return nullptr;
            }
            found = sprites_.emplace(key, make()).first;
        }
        return found->second.empty() ? nullptr : &found->second;
    }

    void clear() { sprites_.clear(); }

private:
    std::map<SpriteKey, Sprite> sprites_;
};
