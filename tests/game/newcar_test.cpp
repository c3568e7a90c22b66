// SPDX-License-Identifier: GPL-3.0-or-later
// Where a new computer car enters, how fast it goes and what colour it has.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

// Each heading is tried with the lowest and highest place draw: the place draw moves the car along
// the edge it enters from, 5 pixels in from the corner, so a draw of 489 gives an x of 494, while
// the other coordinate is fixed just outside or on that edge.
TEST_F(GameTest, ANewCarEntersFromTheEdgeItsHeadingLeaves) {
    const struct {
        std::int32_t dirDraw, placeDraw;
        std::int32_t dir, x, y;
    } cases[] = {
        {0, 0, 0, 5, 290},      {0, 489, 0, 494, 290},    // up, from the bottom
        {1, 0, 20, -10, 5},     {1, 289, 20, -10, 294},   // right, from the left
        {2, 0, 40, 5, 10},      {2, 489, 40, 494, 10},    // down, from the top
        {3, 0, 60, 510, 5},     {3, 289, 60, 510, 294},   // left, from the right
    };
    for (const auto& c : cases) {
        // A cleared slot with a leftover wait shows that newcar both activates the car and sets
        // its wait back to 0.
        s().cars[3] = TCar{};
        s().cars[3].wait = 7;
        // Three draws in order: the heading, the place along the edge, then the one for speed and
        // colour; the check at the end of the loop proves newcar takes exactly these three.
        random.script = {c.dirDraw, c.placeDraw, 1};
        game.newcar(3);
        const TCar& car = s().cars[3];
        EXPECT_TRUE(car.active);
        EXPECT_EQ(car.wait, 0);
        EXPECT_EQ(car.dir, c.dir);
        EXPECT_EQ(car.x, c.x) << "heading " << c.dir;
        EXPECT_EQ(car.y, c.y) << "heading " << c.dir;
        EXPECT_TRUE(random.script.empty());
    }
}

// The speed draw k, from 1 to 3, picks red, lime or blue and adds 2 per step on top of carbase
// minus 2: at carbase 4 that gives 2, 4 and 6, at carbase 8 it gives 6, 8 and 10.
TEST_F(GameTest, ANewCarsSpeedAndColourFollowTheCarBase) {
    const struct { std::int32_t carbase, kDraw, speed; ColourValue colour; } cases[] = {
        {4, 0, 2, Colour::red},  {4, 1, 4, Colour::lime}, {4, 2, 6, Colour::blue},
        {8, 0, 6, Colour::red},  {8, 1, 8, Colour::lime}, {8, 2, 10, Colour::blue},
    };
    for (const auto& c : cases) {
        s().cars[1] = TCar{};
        s().carbase = c.carbase;
        random.script = {0, 0, c.kDraw};
        game.newcar(1);
        EXPECT_EQ(s().cars[1].speed, c.speed) << "carbase " << c.carbase << " k " << c.kDraw + 1;
        EXPECT_EQ(s().cars[1].colour, c.colour);
    }
}

// An active car in the slot makes newcar return before any draw, so the car keeps every field and
// the script keeps all three values.
TEST_F(GameTest, AnOfferToAnOccupiedSlotIsLost) {
    const TCar before = placeCar(6, 123, 45, 20, 4);
    random.script = {2, 7, 0};
    game.newcar(6);
    EXPECT_EQ(s().cars[6], before);
    EXPECT_EQ(random.script.size(), 3u);  // nothing drawn
}
