// SPDX-License-Identifier: GPL-3.0-or-later
// The cues a tick asks the window to play: one for each event that fires, in its tick and in
// order with the other effects, and none for a computer car that leaves.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace {

using Log = std::vector<std::string>;

// What newgame asks for, inside a tick whose last life was lost.
const Log nextGame{"start tick", "score = 0", "lives = 3", "Level = 1", "redraw"};

Log concat(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace

TEST_F(GameTest, EachEventOfATickCuesOnceBeforeItsOtherEffects) {
    const struct {
        const char* event;
        std::function<void()> arrange;
        Log want;
    } cases[] = {
        {"a moving car runs into the player",
         [this] { placeCar(1, 250, 140, 40, 4); },
         {"cue crash", "lives = 2", "redraw"}},
        {"the player runs into a standing car",
         [this] {
             placeCar(1, 250, 140, 0, 0);
             s().carspeed = 10.0;
         },
         {"cue crash", "lives = 2", "redraw"}},
        {"the player leaves the arena",
         [this] {
             s().carx = 2.0;
             s().carheading = 60;
             s().carspeed = 5.0;
         },
         {"cue off-arena", "lives = 2", "redraw"}},
        {"a crash takes the last life",
         [this] {
             s().lives = 1;
             placeCar(1, 250, 140, 40, 4);
         },
         concat({{"cue crash", "lives = 0", "cue game-over", "game over"}, nextGame, {"redraw"}})},
        {"leaving the arena takes the last life",
         [this] {
             s().lives = 1;
             s().cary = 1.0;
             s().carspeed = 5.0;
         },
         concat({{"cue off-arena", "lives = 0", "cue game-over", "game over"}, nextGame,
                 {"redraw"}})},
        {"the ball rolls into the ring's centre",
         [this] {
             TGameState& g = s();
             g.holex = 300;
             g.holey = 150;
             g.holesize = 20;
             g.ballon = true;
             g.ballx = 297.0;
             g.bally = 150.0;
             g.ballheading = 20;
             g.ballspeed = 2.0;
         },
         {"cue goal", "lives = 4", "score = 50", "redraw"}},
        {"a leaving car's points raise the level",
         [this] {
             s().score = 49;
             placeCar(1, 250, 298, 40, 4);
         },
         {"score = 51", "cue level", "level = 2", "redraw"}},
        {"a computer car leaves the arena",
         [this] { placeCar(1, 250, 298, 40, 4); },
         {"score = 2", "redraw"}},
        {"the ring and the ball appear",
         [this] {
             // No car; a target at 120, 120; the ball at 350, 200.
             random.script = {299, 0, 100, 100, 300, 150};
         },
         {"cue target", "redraw"}},
        {"the player's car touches the ball",
         [this] {
             s().ballon = true;
             s().ballx = 252.0;
             s().bally = 150.0;
         },
         {"cue kick", "redraw"}},
        {"nothing happens", [] {}, {"redraw"}},
    };
    for (const auto& c : cases) {
        game.newgame();
        random.script.clear();
        c.arrange();
        effects.log.clear();
        effects.logCues = true;
        game.Dojob();
        EXPECT_EQ(effects.log, c.want) << c.event;
    }
}

TEST_F(GameTest, ACarStandingOnTheBallKicksEveryTickButIsHeardOnceUntilItLetsGo) {
    effects.logCues = true;
    s().ballon = true;
    s().ballx = 252.0;
    s().bally = 150.0;
    const auto kicksHeardOver = [&](int ticks) {
        effects.cues.clear();
        for (int i = 0; i < ticks; ++i) {
            game.Dojob();
        }
        return static_cast<int>(effects.cues.size());
    };
    // A standing car hands the ball no speed: it stays, and is kicked again every tick.
    EXPECT_EQ(kicksHeardOver(1), 1);
    EXPECT_EQ(kicksHeardOver(20), 0);
    EXPECT_EQ(s().kickwait, s().kicktime);  // still kicking

    // One tick off the ball, and the next touch is heard again.
    s().ballx = 400.0;
    EXPECT_EQ(kicksHeardOver(1), 0);
    s().ballx = 252.0;
    EXPECT_EQ(kicksHeardOver(1), 1);

    // A new game does not remember the last game's kick.
    game.newgame();
    s().ballon = true;
    s().ballx = 252.0;
    s().bally = 150.0;
    EXPECT_EQ(kicksHeardOver(1), 1);
    EXPECT_EQ(effects.cues, std::vector<Cue>{Cue::kick});
}
