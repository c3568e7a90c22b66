// SPDX-License-Identifier: GPL-3.0-or-later
// One tick: cars, controls, crashes, the ball and the target ring.
#include <gtest/gtest.h>

#include <vector>

#include "game/directions.h"
#include "tests/game/game_fixture.h"

TEST_F(GameTest, ACarIsOfferedOnlyToSlotsBelowCarcount) {
    // The draws of a quiet tick, where the slot drawn (300) is past every slot in play.
    game.newgame();
    random.ranges.clear();
    game.Dojob();
    const std::vector<std::int32_t> quietTick = random.ranges;
    ASSERT_EQ(quietTick.front(), 300);

    // carcount is 20 in a new game.
    const struct { std::int32_t draw; int slot; bool offered; } cases[] = {
        {0, 1, true}, {18, 19, true}, {19, 20, false}, {20, 21, false}, {99, 100, false},
        {299, 300, false},
    };
    for (const auto& c : cases) {
        game.newgame();
        const CarSlots before = s().cars;
        random.ranges.clear();
        if (c.offered) {
            random.script = {c.draw, 0, 100, 0};  // slot, then up at x 105, speed carbase - 2
        } else {
            random.script = {c.draw};
        }
        game.Dojob();
        if (c.offered) {
            EXPECT_TRUE(s().cars[c.slot].active) << "draw " << c.draw;
            EXPECT_EQ(s().cars[c.slot].x, 105) << "draw " << c.draw;
            EXPECT_EQ(random.ranges.size(), quietTick.size() + 3) << "draw " << c.draw;
        } else {
            // No slot from 1 to 100 changes, and the car's own draws are never made.
            EXPECT_EQ(s().cars, before) << "draw " << c.draw;
            EXPECT_EQ(random.ranges, quietTick) << "draw " << c.draw;
        }
    }
}

TEST_F(GameTest, CarsLeaveOnlyPastTheirEdgeAndScoreWhenTheyDo) {
    // Down is retired past the arena's own edge, the other sides 100 pixels beyond it.
    const struct { std::int32_t x, y, dir, speed; bool retired; } cases[] = {
        {100, 296, 40, 4, false}, {100, 297, 40, 4, true},   // y > 300
        {596, 100, 20, 4, false}, {597, 100, 20, 4, true},   // x > 600, not 500
        {-96, 100, 60, 4, false}, {-97, 100, 60, 4, true},   // x < -100
        {100, -96, 0, 4, false},  {100, -97, 0, 4, true},    // y < -100
    };
    for (const auto& c : cases) {
        game.newgame();
        placeCar(1, c.x, c.y, c.dir, c.speed);
        game.Dojob();
        EXPECT_EQ(s().cars[1].active, !c.retired) << c.x << "," << c.y << " dir " << c.dir;
        EXPECT_EQ(s().score, c.retired ? 2 : 0) << c.x << "," << c.y << " dir " << c.dir;
    }
}

TEST_F(GameTest, AWaitingCarCountsDownInsteadOfMoving) {
    placeCar(2, 100, 100, 20, 4).wait = 3;
    game.Dojob();
    EXPECT_EQ(s().cars[2].wait, 2);
    EXPECT_EQ(s().cars[2].x, 100);
}

TEST_F(GameTest, AtMostOneLifeIsLostPerTick) {
    // Three cars sit on the player; only the first crash counts. The cars after it in the loop
    // already count down to 19, those before it keep 20.
    s().carcount = 20;
    placeCar(4, 250, 150, 0, 0);
    placeCar(9, 251, 150, 0, 0);
    placeCar(15, 250, 151, 0, 0);
    s().carx = 250.0;
    s().cary = 150.0;

    game.Dojob();

    EXPECT_EQ(s().lives, 2);
    EXPECT_EQ(count("lives = 2"), 1);
    EXPECT_EQ(s().cars[4].wait, 20);
    EXPECT_EQ(s().cars[9].wait, 19);
    EXPECT_EQ(s().cars[15].wait, 19);
    EXPECT_EQ(s().cars[1].wait, 20);  // an empty slot is halted too
    EXPECT_EQ(s().cars[20].wait, 20);
}

TEST_F(GameTest, ACarThatCrashesAsItLeavesStillScores) {
    // A car leaving through the bottom edge hits the player near it. With the last life gone,
    // its points go to the game that has just started.
    const struct { std::int32_t lives; std::int32_t wantLives, wantScore; int wantGameOvers; } cases[] = {
        {2, 1, 2, 0},
        {1, 3, 2, 1},
    };
    for (const auto& c : cases) {
        game.newgame();
        effects.log.clear();
        s().lives = c.lives;
        s().carx = 250.0;
        s().cary = 298.0;
        placeCar(1, 250, 296, 40, 6);

        game.Dojob();

        EXPECT_FALSE(s().cars[1].active);
        EXPECT_EQ(s().lives, c.wantLives) << "from " << c.lives << " lives";
        EXPECT_EQ(s().score, c.wantScore) << "from " << c.lives << " lives";
        EXPECT_EQ(count("game over"), c.wantGameOvers);
    }
}

TEST_F(GameTest, LeavingTheArenaCostsALife) {
    const struct { double x, y; bool lost; } cases[] = {
        {0.0, 150.0, false}, {-0.01, 150.0, true}, {500.0, 150.0, false}, {500.01, 150.0, true},
        {250.0, 0.0, false}, {250.0, -0.01, true}, {250.0, 300.0, false}, {250.0, 300.01, true},
    };
    for (const auto& c : cases) {
        game.newgame();
        s().carx = c.x;
        s().cary = c.y;
        game.Dojob();
        EXPECT_EQ(s().lives, c.lost ? 2 : 3) << c.x << "," << c.y;
    }
}

TEST_F(GameTest, TurningIsProportionalToSpeed) {
    const struct { double speed; std::int32_t leftHeading, rightHeading; } cases[] = {
        {1.0, 40, 40},  // Round(0.5) is 0
        {3.0, 38, 42},  // Round(1.5) is 2
        {5.0, 38, 42},  // Round(2.5) is 2
        {-3.0, 42, 38},  // reversing turns the other way
    };
    for (const auto& c : cases) {
        for (const bool left : {true, false}) {
            game.newgame();
            s().carheading = 40;
            s().carspeed = c.speed;
            (left ? s().keyleft : s().keyright) = true;
            game.Dojob();
            EXPECT_EQ(s().carheading, left ? c.leftHeading : c.rightHeading)
                << "speed " << c.speed << (left ? " left" : " right");
        }
    }
}

TEST_F(GameTest, TheHeadingWrapsOnceAndLeaves80Alone) {
    const struct { std::int32_t before, after; } cases[] = {{-2, 78}, {81, 1}, {80, 80}, {0, 0}};
    for (const auto& c : cases) {
        game.newgame();
        s().carheading = c.before;
        game.Dojob();
        EXPECT_EQ(s().carheading, c.after) << c.before;
    }
}

TEST_F(GameTest, ThePlayerAcceleratesBrakesAndSlowsByFriction) {
    s().keyup = true;
    game.Dojob();
    EXPECT_DOUBLE_EQ(s().carspeed, 0.9);
    EXPECT_DOUBLE_EQ(s().cary, 150.0 - 0.9);
    s().keyup = false;
    s().keydown = true;
    game.Dojob();
    EXPECT_DOUBLE_EQ(s().carspeed, (0.9 - 1.0) * 0.9);
}

TEST_F(GameTest, NonStopHoldsTheAcceleratorAndCancelsTheBrake) {
    s().nonstop = true;
    s().keydown = true;
    game.Dojob();
    EXPECT_TRUE(s().keyup);
    EXPECT_FALSE(s().keydown);
    EXPECT_DOUBLE_EQ(s().carspeed, 0.9);

    // While a kick locks the controls the held accelerator does nothing.
    s().kickwait = 2;
    s().keydown = true;
    game.Dojob();
    EXPECT_FALSE(s().keydown);
    EXPECT_EQ(s().kickwait, 1);
    EXPECT_DOUBLE_EQ(s().carspeed, 0.81);
}

TEST_F(GameTest, KickingTheBallHandsItTheCarsSpeedAndHeading) {
    s().carheading = 20;
    s().carspeed = 4.0;
    s().ballon = true;
    s().ballx = 256.0;
    s().bally = 150.0;
    s().ballspeed = 0.0;
    s().kicktime = 13;

    game.Dojob();

    // The car moved to 253.6 at 3.6 pixels per tick, then touched the ball.
    EXPECT_DOUBLE_EQ(s().carx, 253.6);
    EXPECT_EQ(s().carspeed, 0.0);
    EXPECT_EQ(s().kickwait, 13);
    EXPECT_EQ(s().ballheading, 20);
    EXPECT_DOUBLE_EQ(s().ballx, 256.0 + 3.6);
    EXPECT_DOUBLE_EQ(s().ballspeed, 3.6 * 0.95);
}

TEST_F(GameTest, AStandingCarNextToTheBallStaysLockedToIt) {
    s().ballon = true;
    s().ballx = 252.0;
    s().bally = 150.0;
    s().kicktime = 3;
    s().kickwait = 3;
    s().keyup = true;  // held, but the lock ignores it
    for (int tick = 0; tick < 5; ++tick) {
        game.Dojob();
        EXPECT_EQ(s().carspeed, 0.0);
        EXPECT_EQ(s().kickwait, 3);
    }
    EXPECT_EQ(s().ballx, 252.0);
    EXPECT_EQ(s().carx, 250.0);
}

TEST_F(GameTest, AGoalWinsALifeThenTheBallPointsWithoutALevel) {
    s().holex = 300;
    s().holey = 150;
    s().holesize = 20;
    s().ballon = true;
    s().ballx = 297.0;
    s().bally = 150.0;
    s().ballheading = 20;
    s().ballspeed = 2.0;

    game.Dojob();

    EXPECT_FALSE(s().ballon);
    EXPECT_EQ(s().holesize, 19);
    EXPECT_EQ(s().holestep, -1);
    EXPECT_EQ(s().ballbonus, 50);
    EXPECT_EQ(s().lives, 4);
    EXPECT_EQ(s().score, 50);
    EXPECT_EQ(s().level, 1);  // ball points do not count toward the next level
    EXPECT_EQ(effects.log, (std::vector<std::string>{"lives = 4", "score = 50", "redraw"}));
}

TEST_F(GameTest, ABallOutOfTheArenaShrinksTheRing) {
    s().holex = 100;
    s().holey = 100;
    s().holesize = 20;
    s().ballon = true;
    s().ballx = 499.0;
    s().bally = 150.0;
    s().ballheading = 20;
    s().ballspeed = 3.0;

    game.Dojob();

    EXPECT_FALSE(s().ballon);
    EXPECT_EQ(s().holesize, 19);
    EXPECT_EQ(s().holestep, -1);
    EXPECT_EQ(s().lives, 3);
}

TEST_F(GameTest, ABallAtRestIsNeitherMovedNorTested) {
    const struct { double x, y, speed; } cases[] = {
        {300.0, 150.0, 0.0},       // right on the target's centre
        {510.0, 150.0, 0.001},     // outside the arena
        {510.0, 150.0, -0.001},
    };
    for (const auto& c : cases) {
        game.newgame();
        s().holex = 300;
        s().holey = 150;
        s().holesize = 20;
        s().ballon = true;
        s().ballx = c.x;
        s().bally = c.y;
        s().ballspeed = c.speed;
        s().ballheading = 20;
        game.Dojob();
        EXPECT_TRUE(s().ballon) << c.x << " at " << c.speed;
        EXPECT_EQ(s().ballx, c.x);
        EXPECT_EQ(s().holesize, 20);
    }
}

TEST_F(GameTest, TheRingGrowsToTwentyAndShrinksToNone) {
    std::vector<std::int32_t> sizes;
    s().holesize = 0;
    s().holestep = 1;
    for (int tick = 0; tick < 22; ++tick) {
        game.Dojob();
        sizes.push_back(s().holesize);
    }
    std::vector<std::int32_t> growing;
    for (int r = 1; r <= 20; ++r) growing.push_back(r);
    growing.insert(growing.end(), {20, 20});
    EXPECT_EQ(sizes, growing);

    sizes.clear();
    s().holesize = 19;
    s().holestep = -1;
    for (int tick = 0; tick < 22; ++tick) {
        game.Dojob();
        sizes.push_back(s().holesize);
    }
    std::vector<std::int32_t> shrinking;
    for (int r = 18; r >= -1; --r) shrinking.push_back(r);
    shrinking.insert(shrinking.end(), {-1, -1});
    EXPECT_EQ(sizes, shrinking);
}

TEST_F(GameTest, ANewTargetKeepsTheBallClearOfCarAndRing) {
    // Tick draws: no car (299), a target (0), the ring at (100, 100), then ball pairs until one
    // is clear: (250, 160) is on the player, (110, 110) on the ring, (300, 200) is clear.
    random.script = {299, 0, 80, 80, 200, 110, 60, 60, 250, 150};
    game.Dojob();

    EXPECT_EQ(s().holex, 100);
    EXPECT_EQ(s().holey, 100);
    EXPECT_EQ(s().holesize, 1);  // placed at 0, grown on the same tick
    EXPECT_EQ(s().holestep, 1);
    EXPECT_TRUE(s().ballon);
    EXPECT_EQ(s().ballx, 300.0);
    EXPECT_EQ(s().bally, 200.0);
    EXPECT_EQ(s().ballspeed, 0.0);
    EXPECT_TRUE(random.script.empty());
}

TEST_F(GameTest, NoNewTargetWhileARingIsShown) {
    for (const std::int32_t size : {0, 5, 20, 19}) {
        game.newgame();
        s().holesize = size;
        s().holestep = size == 19 ? -1 : 1;
        s().holex = 33;
        random.script = {299, 0};
        game.Dojob();
        EXPECT_EQ(s().holex, 33) << "ring of " << size;
        EXPECT_FALSE(s().ballon);
        EXPECT_TRUE(random.script.empty());
    }
}

TEST_F(GameTest, EveryTickEndsWithARedraw) {
    s().lives = 1;
    s().carx = -5.0;  // this tick ends the game
    game.Dojob();
    ASSERT_FALSE(effects.log.empty());
    EXPECT_EQ(effects.log.back(), "redraw");
    EXPECT_EQ(count("game over"), 1);
    EXPECT_EQ(s().lives, 3);
}
