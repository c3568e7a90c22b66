// SPDX-License-Identifier: GPL-3.0-or-later
// The direction tables, worked out once in extended precision for headings 0 to 80.
#include "game/directions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Computed in extended precision and only then rounded to double.
long double radians(std::int32_t h) {
    return static_cast<long double>(h) * std::numbers::pi_v<long double> / 40.0L;
}

double extendedSin(std::int32_t h) { return static_cast<double>(std::sin(radians(h))); }
double extendedCos(std::int32_t h) { return static_cast<double>(std::cos(radians(h))); }

// The headings a game uses, 0 to 80, worked out once: extended precision is slow, and the player's
// car and the ball need a sine and a cosine every tick.
struct Table {
    std::array<double, 81> sin{};
    std::array<double, 81> cos{};

    Table() {
        for (std::int32_t h = 0; h <= 80; ++h) {
            sin[static_cast<std::size_t>(h)] = extendedSin(h);
            cos[static_cast<std::size_t>(h)] = extendedCos(h);
        }
    }
};

const Table& table() {
    static const Table headings;
    return headings;
}

}  // namespace

double msin(std::int32_t h) {
    return h >= 0 && h <= 80 ? table().sin[static_cast<std::size_t>(h)] : extendedSin(h);
}

double mcos(std::int32_t h) {
    return h >= 0 && h <= 80 ? table().cos[static_cast<std::size_t>(h)] : extendedCos(h);
}
