// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding and the direction tables.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/directions.h"
#include "game/rounding.h"

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
    const struct { double v; int expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {4.5, 4}, {0.0, 0}, {-3.0, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.v), c.expected) << "Round(" << c.v << ")";
    }
}

TEST(DirectionsTest, WholeStepTablesKnowOnlyTheFourCarHeadings) {
    const struct { int d, sin, cos; } cases[] = {
        {0, 0, 1}, {20, 1, 0}, {40, 0, -1}, {60, -1, 0}, {10, 0, 1}, {80, 0, 1}, {-20, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mrsin(c.d), c.sin) << "mrsin(" << c.d << ")";
        EXPECT_EQ(mrcos(c.d), c.cos) << "mrcos(" << c.d << ")";
    }
}

TEST(DirectionsTest, SineAndCosineAreRoundedFromExtendedPrecision) {
    // Computed in double, sin(pi/4) lands one unit in the last place below the correctly rounded
    // value, which sqrt(0.5) gives exactly.
    EXPECT_EQ(msin(10), std::sqrt(0.5));
    EXPECT_EQ(mcos(10), std::sqrt(0.5));
    EXPECT_EQ(msin(20), 1.0);
    EXPECT_EQ(mcos(40), -1.0);
    EXPECT_EQ(msin(60), -1.0);
    EXPECT_LT(std::fabs(mcos(20)), 1e-18);
    EXPECT_EQ(mcos(80), 1.0);  // a heading of 80 points up, like 0
    EXPECT_LT(std::fabs(msin(80)), 1e-18);
}

// The tick reads the sines of the headings 0 to 80 from a table; outside it they are worked out.
TEST(DirectionsTest, EveryHeadingGivesTheExtendedPrecisionValue) {
    for (int h = -90; h <= 170; ++h) {
        const long double radians = static_cast<long double>(h) * std::numbers::pi_v<long double> / 40.0L;
        EXPECT_EQ(msin(h), static_cast<double>(std::sin(radians))) << "msin(" << h << ")";
        EXPECT_EQ(mcos(h), static_cast<double>(std::cos(radians))) << "mcos(" << h << ")";
    }
}
