// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the arena's yellow, the pause banner and the player's car off the window's pixels.
#include "tests/e2e/arena_pixels.h"

#include <algorithm>

namespace {

bool isYellow(QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 40; }
bool isDark(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// Counts the pixels that match in a rectangle of arena coordinates, every `step`th one.
template <typename Match>
int countInArena(const QImage& window, int left, int top, int width, int height, int step,
                 Match match) {
    int n = 0;
    for (int y = arenaTop + top; y < arenaTop + top + height && y < window.height(); y += step) {
        for (int x = arenaLeft + left; x < arenaLeft + left + width && x < window.width();
             x += step) {
            n += match(window.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

int yellowPixels(const QImage& window) {
    return countInArena(window, 0, 0, 500, 300, 4, isYellow);
}

int bannerInkPixels(const QImage& window) {
    // The banner's text starts at (50, 100) and is about 70 pixels high.
    return countInArena(window, 50, 100, 430, 70, 2, isDark);
}

std::optional<int> playerCarRow(const QImage& window) {
    // Upright at x = 250 the car covers columns 246 to 254 and 17 rows; computer cars, the ring
    // and the ball's fill are coloured, and the field's black border lies outside rows 1 to 298.
    int top = -1;
    int bottom = -1;
    for (int y = 1; y < 299; ++y) {
        for (int x = 244; x <= 256; ++x) {
            if (arenaTop + y < window.height() && arenaLeft + x < window.width() &&
                isDark(window.pixel(arenaLeft + x, arenaTop + y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    const int rows = bottom - top + 1;
    if (top < 0 || rows < 15 || rows > 18) {
        return std::nullopt;  // not there, or something dark (the ball's outline) beside it
    }
    return (top + bottom) / 2;
}
