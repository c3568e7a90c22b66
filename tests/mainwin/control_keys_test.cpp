// SPDX-License-Identifier: GPL-3.0-or-later
// The control keys' rule for releases: a flagged release is half of a repeat pair and changes
// nothing; an unflagged one lets the key go at once where repeats come unbroken, and after the
// grace where they come as pairs, unless the pair's press follows within it.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "mainwin/control_keys.h"
#include "tests/support/wait.h"

TEST(ControlKeysTest, ReleasesByKindOfRepeat) {
    const struct {
        bool waitForRepeatPairs;
        bool flagged;
        bool heldRightAfter;
    } cases[] = {
        {false, false, false},  // unbroken repeats: a release is the key let go
        {false, true, true},
        {true, false, true},  // pairs: the release waits for its press
        {true, true, true},
    };
    for (const auto& c : cases) {
        TGameState state;
        ControlKeys keys(state, c.waitForRepeatPairs);
        ASSERT_TRUE(keys.press(Qt::Key_Left));
        ASSERT_TRUE(keys.release(Qt::Key_Left, c.flagged));
        EXPECT_EQ(state.keyleft, c.heldRightAfter)
            << "wait " << c.waitForRepeatPairs << ", flagged " << c.flagged;
    }
}

TEST(ControlKeysTest, WithPairsAnUnflaggedReleaseCountsAfterTheGraceUnlessAPressFollows) {
    TGameState state;
    ControlKeys keys(state, true);
    keys.press(Qt::Key_Right);
    keys.release(Qt::Key_Right, false);
    keys.press(Qt::Key_Right);  // the pair's press
    QTest::qWait(ControlKeys::releaseGraceMs * 2);
    EXPECT_TRUE(state.keyright);

    QElapsedTimer clock;
    clock.start();
    keys.release(Qt::Key_Right, false);
    ASSERT_TRUE(waitUntil([&] { return !state.keyright; }, 500));
    EXPECT_GE(clock.elapsed(), ControlKeys::releaseGraceMs * 9 / 10);  // timers may fire a little early
}

TEST(ControlKeysTest, OnlyTheArrowsAreControlKeys) {
    TGameState state;
    ControlKeys keys(state, false);
    EXPECT_FALSE(keys.press(Qt::Key_F2));
    EXPECT_FALSE(keys.release(Qt::Key_P, false));
    EXPECT_TRUE(keys.press(Qt::Key_Down));
    EXPECT_TRUE(state.keydown);
    EXPECT_FALSE(state.keyup || state.keyleft || state.keyright);
}

TEST(ControlKeysTest, APadAndAKeyHoldOneControlUntilBothLetGo) {
    const struct {
        bool keyLetGoFirst;
        bool waitForRepeatPairs;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        TGameState state;
        ControlKeys keys(state, c.waitForRepeatPairs);
        keys.press(Qt::Key_Up);
        keys.padHold({false, true, false, false});
        if (c.keyLetGoFirst) {
            keys.release(Qt::Key_Up, false);
            QTest::qWait(ControlKeys::releaseGraceMs * 2);
            EXPECT_TRUE(state.keyup) << "the pad still holds it";
            keys.padHold({});
            EXPECT_FALSE(state.keyup);
        } else {
            keys.padHold({});
            EXPECT_TRUE(state.keyup) << "the key still holds it";
            keys.release(Qt::Key_Up, false);
            EXPECT_TRUE(waitUntil([&] { return !state.keyup; }, 500));
        }
    }
}

TEST(ControlKeysTest, LosingTheKeyboardLetsGoOfTheKeysButNotOfAPad) {
    TGameState state;
    ControlKeys keys(state, false);
    keys.press(Qt::Key_Left);
    keys.press(Qt::Key_Down);
    keys.padHold({false, false, false, true});
    keys.releaseKeys();
    EXPECT_FALSE(state.keyleft);
    EXPECT_TRUE(state.keydown);
    EXPECT_FALSE(state.keyup || state.keyright);
}
