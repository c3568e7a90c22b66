// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding as the game does it: to the nearest integer, halves to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>

// Round(2.5) is 2, Round(3.5) is 4, Round(-2.5) is -2.
inline std::int32_t Round(double v) {
    const double lower = std::floor(v);
    const double fraction = v - lower;
    auto result = static_cast<std::int32_t>(lower);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}
