// Direction tables: headings in 1/80 of a turn, 0 up, growing clockwise.
#pragma once

#include <cstdint>

// Whole-pixel steps for the computer cars, whose headings are multiples of 20. Inline: the tick
// asks for them twice for every car.
constexpr std::int32_t mrsin(std::int32_t d) {
    switch (d) {
    case 20: return 1;
    case 60: return -1;
    default: return 0;
    }
}

constexpr std::int32_t mrcos(std::int32_t d) {
    switch (d) {
    case 20:
    case 60: return 0;
    case 40: return -1;
    default: return 1;
    }
}

// Unit vector of heading h is (msin(h), -mcos(h)).
double msin(std::int32_t h);
double mcos(std::int32_t h);
