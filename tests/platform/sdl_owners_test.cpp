// SPDX-License-Identifier: GPL-3.0-or-later
// The turns in SDL: while the sound's thread is in SDL's audio the pads neither start nor stop
// SDL, and while the pads start or stop it the sound does without; neither ever waits.
#include <gtest/gtest.h>

#include "platform/sdl_owners.h"

TEST(SdlOwnersTest, WhoeverFindsSdlTakenDoesWithoutIt) {
    ASSERT_TRUE(sdlOwners::soundTakesTurn());
    EXPECT_FALSE(sdlOwners::padsTakeTurn()) << "the pads stopped SDL under the sound";
    EXPECT_FALSE(sdlOwners::soundTakesTurn()) << "a turn taken twice";
    sdlOwners::soundDone();

    ASSERT_TRUE(sdlOwners::padsTakeTurn());
    EXPECT_FALSE(sdlOwners::soundTakesTurn()) << "the sound started SDL's audio as the pads started";
    sdlOwners::padsDone();

    EXPECT_TRUE(sdlOwners::soundTakesTurn());
    sdlOwners::soundDone();
}
