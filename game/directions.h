// SPDX-License-Identifier: GPL-3.0-or-later
// Direction tables: headings in 1/80 of a turn, 0 up, growing clockwise.
#pragma once

#include <cstdint>

// Whole-pixel steps for the computer cars, whose headings are multiples of 20. Inline and written
// as comparisons rather than a switch: the tick asks for them twice for every car, and headings
// alternate from car to car, so branches on them are mispredicted. Any other heading gives the
// step of heading 0.
constexpr std::int32_t mrsin(std::int32_t d) {
    return std::int32_t{d == 20} - std::int32_t{d == 60};
}

constexpr std::int32_t mrcos(std::int32_t d) {
    return 1 - std::int32_t{d == 20} - std::int32_t{d == 60} - 2 * std::int32_t{d == 40};
}

// Unit vector of heading h is (msin(h), -mcos(h)).
double msin(std::int32_t h);
double mcos(std::int32_t h);
