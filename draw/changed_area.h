// SPDX-License-Identifier: GPL-3.0-or-later
// What changed on the arena's picture since the window last showed it, and the few rectangles
// that show it.
#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <cstddef>
#include <span>

// Boxes of device pixels of the arena, gathered as the canvas draws. The window asks the screen
// for one rectangle at a time, and each costs a request to the display server, so rectangles that
// touch or lie close are merged into bands: rows of the same height, left to right, top to bottom,
// which is how Qt keeps a region and sends it. Nothing here allocates.
class ChangedArea {
public:
    // More boxes than this since the window last looked, and the whole arena counts as changed.
    static constexpr std::size_t capacity = 512;

    // Nothing changed yet on an arena of `size` device pixels, `ratio` to each arena pixel.
    void reset(QSize size, double ratio);
    void add(QRect box);
    // Everything: the picture was made anew, or drawn on outside the shapes of a frame.
    void addWhole();
    bool isEmpty() const { return !whole_ && count_ == 0; }
    bool isWhole() const { return whole_; }
    // The boxes added since the last clear, within the arena.
    std::span<const QRect> boxes() const;
    void clear();

    // The boxes in the window's pixels, `devicePerPixel` device pixels each (a pixel more all round
    // where that is not a whole number, however Qt rounds it back), merged into bands 30 arena
    // pixels high, closer than 32 arena pixels side by side made one. Valid until the next call.
    std::span<const QRect> rectangles(double devicePerPixel);

private:
    QRect arena_;
    double ratio_ = 1;
    bool whole_ = false;
    std::size_t count_ = 0;
    std::array<QRect, capacity> boxes_{};
    std::array<QRect, capacity> inPixels_{};
    std::array<QRect, 4 * capacity> merged_{};
};
