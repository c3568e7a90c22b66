// Direction tables: headings in 1/80 of a turn, 0 up, growing clockwise.
#pragma once

#include <cstdint>

// Whole-pixel steps for the computer cars, whose headings are multiples of 20.
std::int32_t mrsin(std::int32_t d);
std::int32_t mrcos(std::int32_t d);

// Unit vector of heading h is (msin(h), -mcos(h)).
double msin(std::int32_t h);
double mcos(std::int32_t h);
