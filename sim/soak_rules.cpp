// SPDX-License-Identifier: GPL-3.0-or-later
// The state rules of the soak, one test each.
#include "sim/soak_rules.h"

namespace {

// The bounds are inclusive; a value outside them gives a sentence such as "carbase 9 outside 4 to
// 8".
std::string between(const char* name, std::int32_t value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) {
        return {};
    }
    return std::string(name) + " " + std::to_string(value) + " outside " + std::to_string(low) +
           " to " + std::to_string(high);
}

// A car past these bounds is retired in the move that takes it there.
bool insideRetirementBounds(const TCar& car) {
    // The bounds are inclusive, so a car exactly at x -100 or x 600 still counts as inside.
    return car.x >= -100 && car.x <= 600 && car.y >= -100 && car.y <= 300;
}

}  // namespace

std::string brokenStateRule(const TGameState& s) {
    // The rules are checked in this order and only the first broken one is returned, so a later
    // rule is reported only once those before it hold.
    for (std::string broken : {between("carcount", s.carcount, 20, CarSlots::mostInPlay),
                               between("carbase", s.carbase, 4, 8),
                               between("carheading", s.carheading, 0, 80),
                               between("holesize", s.holesize, -1, 20)}) {
        if (!broken.empty()) {
            return broken;
        }
    }
    if (s.lives < 0) {
        return "lives " + std::to_string(s.lives) + " below 0";
    }
    // Slots run from 1 to CarSlots::count; with carcount 20, any active car in slot 20 or above
    // breaks the rule.
    for (int i = 1; i <= CarSlots::count; ++i) {
        const TCar& car = s.cars[i];
        if (!car.active) {
            continue;
        }
        if (i >= s.carcount) {
            return "active car in slot " + std::to_string(i) + ", carcount " + std::to_string(s.carcount);
        }
        if (!insideRetirementBounds(car)) {
            return "active car in slot " + std::to_string(i) + " at " + std::to_string(car.x) + "," +
                   std::to_string(car.y) + ", past the bounds that retire it";
        }
    }
    return {};
}
