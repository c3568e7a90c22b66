// SPDX-License-Identifier: GPL-3.0-or-later
// Car slots are numbered 1 to 100; in a build with asserts (the asan preset) a slot outside
// them stops the program at once instead of reading stray memory.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "tests/support/missing.h"

TEST(CarSlotsDeathTest, ASlotOutsideOneToHundredStopsTheProgram) {
#ifdef NDEBUG
    VELTRIX_SKIP_ON_PURPOSE("asserts are off in this build; the asan preset runs it");
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CarSlots cars;
    EXPECT_EQ(&cars[100], &cars[1] + 99);
    for (const int slot : {0, 101, 300, -1}) {
        EXPECT_DEATH((void)cars[slot].active, "n >= 1 && n <= count") << "slot " << slot;
    }
#endif
}
