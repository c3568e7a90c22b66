// SPDX-License-Identifier: GPL-3.0-or-later
// A million ticks of random games break no rule, and reach the game's caps on the way.
#include <gtest/gtest.h>

#include "sim/soak.h"

TEST(Soak, AMillionTicksOfRandomGamesBreakNoRule) {
    Soak soak(1);
    soak.run(1'000'000);
    const SoakReport& r = soak.report();
    for (const SoakFault& f : r.faults) {
        ADD_FAILURE() << "tick " << f.tick << " (game seed " << f.gameSeed << "): " << f.rule;
    }
    EXPECT_EQ(r.faultCount, 0);
    EXPECT_EQ(r.ticks, 1'000'000);
    // The soak is only as good as the games it plays: many of them, some long.
    EXPECT_GT(r.games, 1000);
    EXPECT_GT(r.ticksAtMostCars, 0) << "never reached 95 cars; highest level " << r.highestLevel;
    RecordProperty("games", static_cast<int>(r.games));
    RecordProperty("highestLevel", r.highestLevel);
}
