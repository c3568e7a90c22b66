#include "game/directions.h"

#include <cmath>
#include <numbers>

std::int32_t mrsin(std::int32_t d) {
    switch (d) {
    case 20: return 1;
    case 60: return -1;
    default: return 0;
    }
}

std::int32_t mrcos(std::int32_t d) {
    switch (d) {
    case 20:
    case 60: return 0;
    case 40: return -1;
    default: return 1;
    }
}

namespace {
// Computed in extended precision and only then rounded to double.
long double radians(std::int32_t h) {
    return static_cast<long double>(h) * std::numbers::pi_v<long double> / 40.0L;
}
}  // namespace

double msin(std::int32_t h) { return static_cast<double>(std::sin(radians(h))); }
double mcos(std::int32_t h) { return static_cast<double>(std::cos(radians(h))); }
