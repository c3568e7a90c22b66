// SPDX-License-Identifier: GPL-3.0-or-later
// New games, scoring, levels and lives.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

TEST_F(GameTest, NewGameResetsTheGameInOrderAndKeepsTheRunValues) {
    s().best = 77;
    s().nonstop = true;
    s().keyup = s().keyleft = true;
    s().score = 31;
    s().ballx = 12.5;
    s().holex = 40;
    placeCar(7, 100, 100, 20, 4).wait = 5;
    // newgame must reseed the random source exactly once per call.
    const int reseedsBefore = random.reseeds;

    game.newgame();

    EXPECT_EQ(random.reseeds, reseedsBefore + 1);
    // The effects come in this order within one start tick: score, lives and level are shown, then
    // the redraw.
    EXPECT_EQ(effects.log, (std::vector<std::string>{"start tick", "score = 0", "lives = 3",
                                                     "Level = 1", "redraw"}));
    const TGameState& g = s();
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.lives, 3);
    EXPECT_EQ(g.carcount, 20);
    EXPECT_EQ(g.carbase, 4);
    EXPECT_EQ(g.kicktime, 3);
    EXPECT_EQ(g.ballpoints, 50);
    EXPECT_EQ(g.carpoints, 2);
    EXPECT_EQ(g.levelscore, 50);
    EXPECT_EQ(g.ballbonus, 0);
    EXPECT_FALSE(g.keyup || g.keydown || g.keyleft || g.keyright);
    EXPECT_EQ(g.holesize, -1);
    EXPECT_EQ(g.holestep, 1);
    EXPECT_FALSE(g.ballon);
    EXPECT_EQ(g.carx, 250.0);
    EXPECT_EQ(g.cary, 150.0);
    // Left alone: the run values, the ball's place, the target's place, the cars' other fields.
    EXPECT_EQ(g.best, 77);
    EXPECT_TRUE(g.nonstop);
    EXPECT_EQ(g.ballx, 12.5);
    EXPECT_EQ(g.holex, 40);
    // The car is only switched off; its place and wait survive, so a later newcar has to reset
    // them.
    EXPECT_FALSE(g.cars[7].active);
    EXPECT_EQ(g.cars[7].x, 100);
    EXPECT_EQ(g.cars[7].wait, 5);
}

// The thresholds 50, 110, 200, 320 and 470 grow by 60, 90, 120 and 150, and the assertion inside
// the loop proves that no single point ever raises the level by more than one.
TEST_F(GameTest, LevelsRiseAtEachThresholdOnePerCall) {
    // Single points: each level is reached on the first score past its threshold.
    const int expectedFirstScore[] = {51, 111, 201, 321, 471};
    int level = 1;
    for (int score = 1; score <= 480; ++score) {
        game.setscore(1);
        if (s().level != level) {
            ASSERT_EQ(s().level, level + 1) << "at score " << score;
            EXPECT_EQ(score, expectedFirstScore[level - 1]) << "level " << s().level;
            level = s().level;
        }
    }
    EXPECT_EQ(level, 6);
}

// A jump from 0 to 250 passes three thresholds but raises one level; each later call, even one
// adding nothing, checks again and raises one more, until 251 no longer passes 320.
TEST_F(GameTest, AJumpPastSeveralThresholdsRaisesOneLevelPerCall) {
    game.setscore(250);
    EXPECT_EQ(s().level, 2);
    EXPECT_EQ(s().levelscore, 110);
    game.setscore(1);
    EXPECT_EQ(s().level, 3);
    game.setscore(0);
    EXPECT_EQ(s().level, 4);
    game.setscore(0);
    EXPECT_EQ(s().level, 4);  // 251 does not pass 320
    // A call adding zero still shows the score.
    EXPECT_EQ(effects.log.back(), "score = 251");
    EXPECT_EQ(count("level = 3"), 1);
    EXPECT_EQ(count("level = 4"), 1);
}

TEST_F(GameTest, ScoringJustBelowTheThresholdKeepsTheLevel) {
    s().score = 45;
    game.setscore(2);
    game.setscore(2);
    EXPECT_EQ(s().score, 49);
    EXPECT_EQ(s().level, 1);
    game.setscore(2);
    EXPECT_EQ(s().score, 51);
    EXPECT_EQ(s().level, 2);
    EXPECT_EQ(s().levelscore, 110);
    // The level shows only after the score that raised it.
    EXPECT_EQ(effects.log, (std::vector<std::string>{"score = 47", "score = 49", "score = 51",
                                                     "level = 2"}));
}

// Draw 0 adds 5 cars up to 95, draw 1 adds 1 to carbase up to 8, and draw 2 adds 10 kick time with
// no cap; whatever the draw, car points go from 2 to 3, ball points from 50 to 70 and the next
// threshold from 50 to 110.
TEST_F(GameTest, LevelUpRaisesPointsAndAppliesTheDrawnChangeWithinItsCaps) {
    const struct {
        std::int32_t draw, carcount, carbase, kicktime;
        std::int32_t wantCarcount, wantCarbase, wantKicktime;
    } cases[] = {
        {0, 20, 4, 3, 25, 4, 3},        {0, 90, 4, 3, 95, 4, 3},
        {0, 95, 4, 3, 95, 4, 3},        {1, 20, 4, 3, 20, 5, 3},
        {1, 20, 8, 3, 20, 8, 3},        {2, 20, 4, 3, 20, 4, 13},
        {2, 20, 4, 1003, 20, 4, 1013},  // kick time has no bound
    };
    for (const auto& c : cases) {
        // A fresh game each time keeps the level at 1, so every case expects level 2.
        game.newgame();
        s().carcount = c.carcount;
        s().carbase = c.carbase;
        s().kicktime = c.kicktime;
        random.script = {c.draw};
        game.Levelup();
        EXPECT_EQ(s().carcount, c.wantCarcount) << "draw " << c.draw;
        EXPECT_EQ(s().carbase, c.wantCarbase) << "draw " << c.draw;
        EXPECT_EQ(s().kicktime, c.wantKicktime) << "draw " << c.draw;
        EXPECT_EQ(s().level, 2);
        EXPECT_EQ(s().carpoints, 3);
        EXPECT_EQ(s().ballpoints, 70);
        EXPECT_EQ(s().levelscore, 110);
    }
}

TEST_F(GameTest, AGainedLifeChangesNothingElse) {
    placeCar(3, 10, 10, 0, 4);
    s().carx = 100.0;
    s().carspeed = 5.0;
    s().carheading = 30;
    // Comparing the whole state proves a gained life touches nothing but lives.
    TGameState expected = s();
    expected.lives = 4;

    game.setlives(1);

    EXPECT_EQ(s(), expected);
    EXPECT_EQ(effects.log, std::vector<std::string>{"lives = 4"});
}

TEST_F(GameTest, ALostLifeRecentresAndHaltsEverySlotUpToCarcount) {
    s().lives = 2;
    s().carx = 40.0;
    s().cary = 60.0;
    s().carspeed = 6.5;
    s().carheading = 33;
    s().kickwait = 2;
    s().keyup = true;
    placeCar(5, 100, 100, 20, 4);
    s().cars[21].wait = 3;  // beyond carcount: untouched

    game.setlives(-1);

    EXPECT_EQ(s().lives, 1);
    EXPECT_EQ(s().carx, 250.0);
    EXPECT_EQ(s().cary, 150.0);
    EXPECT_EQ(s().carspeed, 0.0);
    EXPECT_EQ(s().carheading, 0);
    EXPECT_EQ(s().kickwait, 0);
    EXPECT_TRUE(s().keyup);  // the controls are left as they are
    // Slots 1 up to carcount, 20 here, all get a wait of 20, whether or not they held a car.
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(s().cars[i].wait, 20) << "slot " << i;
    }
    EXPECT_EQ(s().cars[21].wait, 3);
    EXPECT_EQ(count("game over"), 0);
}

// Losing the last life shows lives as 0 first; the fixture's gameOver then starts the next game,
// which is why lives are back to 3 and the score is back to 0.
TEST_F(GameTest, TheLastLifeRunsGameOverOnceAndTheNextGameStarts) {
    s().lives = 1;
    s().score = 64;
    game.setlives(-1);
    EXPECT_EQ(count("game over"), 1);
    EXPECT_EQ(effects.log.front(), "lives = 0");
    EXPECT_EQ(s().lives, 3);
    EXPECT_EQ(s().score, 0);
}
