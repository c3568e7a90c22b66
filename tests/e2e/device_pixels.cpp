// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the field, the whole computer cars and the fineness of edges off a window's pixels.
#include "tests/e2e/device_pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr QRgb rgbMask = 0xFFFFFFu;
constexpr QRgb yellow = 0xFFFF00u;

QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & rgbMask; }

// The computer cars are red, lime or blue, each with a marker in the inverse colour.
bool isCarColour(QRgb c) { return c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu; }

bool isDark(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The region of `colour` 4-connected to (x0, y0), as its box; every pixel of it is marked seen.
QRect fillRegion(const QImage& image, int x0, int y0, QRgb colour, std::vector<char>& seen) {
    const int w = image.width();
    int left = x0, right = x0, top = y0, bottom = y0;
    std::vector<std::pair<int, int>> stack{{x0, y0}};
    seen[static_cast<std::size_t>(y0 * w + x0)] = 1;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= image.height()) {
                continue;
            }
            const auto at = static_cast<std::size_t>(ny * w + nx);
            if (!seen[at] && rgb(image, nx, ny) == colour) {
                seen[at] = 1;
                stack.push_back({nx, ny});
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A car alone and uncovered: its box is ringed by its colour and holds no other car's colour,
// and no car colour lies right outside the box (another car touching it, or lying over it).
// Inside, its marker may be drawn in any colour but a car's.
bool isWholeCar(const QImage& image, const QRect& box, QRgb colour) {
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
        for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
            const QRgb c = rgb(image, x, y);
            const bool outside = !box.contains(x, y);
            const bool ring = x == box.left() || x == box.right() || y == box.top() ||
                              y == box.bottom();
            const bool wrong = outside ? isCarColour(c) : c != colour && (ring || isCarColour(c));
            if (wrong) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<QRect> yellowField(const QImage& window) {
    QRect field;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            if (rgb(window, x, y) == yellow) {
                field |= QRect(x, y, 1, 1);
            }
        }
    }
    return field.isEmpty() ? std::nullopt : std::optional<QRect>(field);
}

std::vector<QSize> wholeCarSizes(const QImage& window, const QRect& field) {
    const QImage image = window.copy(field);
    std::vector<QSize> sizes;
    std::vector<char> seen(static_cast<std::size_t>(image.width() * image.height()), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = rgb(image, x, y);
            if (!isCarColour(colour) || seen[static_cast<std::size_t>(y * image.width() + x)]) {
                continue;
            }
            const QRect box = fillRegion(image, x, y, colour, seen);
            if (box.left() > 0 && box.top() > 0 && box.right() < image.width() - 1 &&
                box.bottom() < image.height() - 1 && isWholeCar(image, box, colour)) {
                sizes.push_back(box.size());
            }
        }
    }
    return sizes;
}

int toDevice(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

QSize carDeviceSize(double ratio, bool horizontal) {
    const int outline = std::max(1, toDevice(1, ratio));
    // The body reaches 4 and 8 pixels either side of the car's centre, each side landing on
    // floor(v * ratio + 0.5) from it: 2.547 puts 16 pixels on 40 device pixels, not 41.
    const auto reach = [ratio](int v) { return static_cast<int>(std::floor(v * ratio + 0.5)); };
    const int across = 2 * reach(4) + outline;
    const int along = 2 * reach(8) + outline;
    return horizontal ? QSize(along, across) : QSize(across, along);
}

int darkPixels(const QImage& window, const QRect& box) {
    const QRect inside = box & window.rect();
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            n += isDark(rgb(window, x, y)) ? 1 : 0;
        }
    }
    return n;
}

int fewestMixedInkBlocks(const QImage& window, const QRect& box) {
    const QRect inside = box & window.rect();
    int fewest = -1;
    for (const auto& [ax, ay] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        int mixed = 0;
        for (int y = inside.top() + ay; y + 1 <= inside.bottom(); y += 2) {
            for (int x = inside.left() + ax; x + 1 <= inside.right(); x += 2) {
                const std::array<QRgb, 4> block{rgb(window, x, y), rgb(window, x + 1, y),
                                                rgb(window, x, y + 1),
                                                rgb(window, x + 1, y + 1)};
                const bool ink = std::any_of(block.begin(), block.end(), isDark);
                const bool oneColour =
                    std::all_of(block.begin(), block.end(), [&](QRgb c) { return c == block[0]; });
                mixed += ink && !oneColour ? 1 : 0;
            }
        }
        fewest = fewest < 0 ? mixed : std::min(fewest, mixed);
    }
    return fewest;
}
