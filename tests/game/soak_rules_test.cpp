// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's state rules catch each way a state can go wrong, and pass a sound state.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/game_state.h"
#include "sim/soak_rules.h"

namespace {

// A state as a game in progress has it: one car in play.
TGameState soundState() {
    // The values sit inside every range the cases below probe: carcount 20 to 95, carbase 4 to 8,
    // lives from 0, carheading 0 to 80, holesize -1 to 20.
    TGameState s;
    s.carcount = 20;
    s.carbase = 4;
    s.lives = 3;
    s.carheading = 0;
    s.holesize = -1;
    // Slot 19 is the highest slot in play while carcount is 20, and (600, 300) lies exactly on the
    // right and bottom limits, so moving one coordinate a single pixel further breaks the state.
    s.cars[19] = TCar{600, 300, 20, 4, 0, 0, true};
    return s;
}

// Each case starts from soundState, lets breakIt change it, then expects brokenStateRule to return
// an empty string, or a message that contains named.
struct RuleCase {
    const char* label;
    std::function<void(TGameState&)> breakIt;
    const char* named;  // empty: the state still holds
};

// gtest finds this overload to print a failing case by its label, instead of dumping the struct
// with its std::function member as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.label;
}

class SoakRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SoakRules, NameTheBrokenRule) {
    const RuleCase& c = GetParam();
    TGameState s = soundState();
    c.breakIt(s);
    const std::string broken = brokenStateRule(s);
    if (std::string(c.named).empty()) {
        EXPECT_EQ(broken, "");
    } else {
        // Only the named fragment is fixed, so the message may carry more text around it, such as
        // the rest of the rule's wording.
        EXPECT_NE(broken.find(c.named), std::string::npos) << broken;
    }
}

// The generator turns each label into the test's name, so labels must be unique and usable as
// gtest names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoakRules,
    ::testing::Values(
        RuleCase{"sound", [](TGameState&) {}, ""},
        RuleCase{"edgesHold",
                 [](TGameState& s) {
                     // Every field is moved to the other end of its range at once. With carcount
                     // 95, slot 94 becomes the last slot in play, and (-100, -100) lies exactly on
                     // the left and top limits.
                     s.carcount = 95;
                     s.carbase = 8;
                     s.lives = 0;
                     s.carheading = 80;
                     s.holesize = 20;
                     s.cars[94] = TCar{-100, -100, 0, 4, 0, 0, true};
                 },
                 ""},
        RuleCase{"tooFewCars", [](TGameState& s) { s.carcount = 19; }, "carcount 19"},
        RuleCase{"tooManyCars", [](TGameState& s) { s.carcount = 96; }, "carcount 96"},
        RuleCase{"slowCars", [](TGameState& s) { s.carbase = 3; }, "carbase 3"},
        RuleCase{"fastCars", [](TGameState& s) { s.carbase = 9; }, "carbase 9"},
        RuleCase{"livesBelowZero", [](TGameState& s) { s.lives = -1; }, "lives -1"},
        RuleCase{"headingBelowZero", [](TGameState& s) { s.carheading = -1; }, "carheading -1"},
        RuleCase{"headingPast80", [](TGameState& s) { s.carheading = 81; }, "carheading 81"},
        RuleCase{"holeBelowNone", [](TGameState& s) { s.holesize = -2; }, "holesize -2"},
        RuleCase{"holeTooBig", [](TGameState& s) { s.holesize = 21; }, "holesize 21"},
        RuleCase{"carInSlotCarcount", [](TGameState& s) { s.cars[20].active = true; }, "slot 20"},
        RuleCase{"carInLastSlot", [](TGameState& s) { s.cars[100].active = true; }, "slot 100"},
        RuleCase{"carPastTheRight", [](TGameState& s) { s.cars[19].x = 601; }, "past the bounds"},
        RuleCase{"carPastTheBottom", [](TGameState& s) { s.cars[19].y = 301; }, "past the bounds"},
        RuleCase{"carPastTheLeft", [](TGameState& s) { s.cars[19].x = -101; }, "past the bounds"},
        RuleCase{"carPastTheTop", [](TGameState& s) { s.cars[19].y = -101; }, "past the bounds"},
        RuleCase{"retiredCarAnywhere",
                 [](TGameState& s) { s.cars[19] = TCar{900, 900, 0, 4, 0, 0, false}; }, ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
