// SPDX-License-Identifier: GPL-3.0-or-later
// A game wired to scripted random draws and a log of the window effects it asks for.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/player_words.h"

// Hands out the draws it is given; once they run out it answers m - 1, which offers no car,
// places no target and makes a level-up add kick time: a quiet arena.
class ScriptedRandom final : public Random {
public:
    std::deque<std::int32_t> script;
    std::vector<std::int32_t> ranges;  // every m asked for, in order
    int reseeds = 0;

    std::int32_t draw(std::int32_t m) override {
        ranges.push_back(m);
        if (script.empty()) {
            return m - 1;
        }
        const std::int32_t value = script.front();
        script.pop_front();
        EXPECT_GE(value, 0);
        EXPECT_LT(value, m) << "scripted draw out of range for Random(" << m << ")";
        return value;
    }
    void reseed() override { ++reseeds; }
};

// Logs every effect as text; a game over starts the next game, as the window does. Cues are
// always kept in `cues`, and join the log as "cue <name>" only for tests that set logCues.
class EffectLog final : public WindowEffects {
public:
    Game* game = nullptr;
    std::vector<std::string> log;
    std::vector<Cue> cues;
    bool logCues = false;

    void showScore(PlayerWords text) override { log.push_back(englishText(text)); }
    void showLives(PlayerWords text) override { log.push_back(englishText(text)); }
    void showLevel(PlayerWords text) override { log.push_back(englishText(text)); }
    void startTick() override { log.emplace_back("start tick"); }
    void redraw() override { log.emplace_back("redraw"); }
    void gameOver() override {
        log.emplace_back("game over");
        game->newgame();
    }
    void playCue(Cue cue) override {
        cues.push_back(cue);
        if (logCues) {
            log.push_back(std::string("cue ") + cueName(cue));
        }
    }
};

class GameTest : public ::testing::Test {
protected:
    GameTest() : game(random, effects) {
        effects.game = &game;
        game.newgame();
        effects.log.clear();
    }

    TGameState& s() { return game.state(); }

    TCar& placeCar(int slot, std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t speed) {
        TCar& car = s().cars[slot];
        car = TCar{x, y, dir, speed, 0, Colour::red, true};
        return car;
    }

    int count(std::string_view entry) const {
        int n = 0;
        for (const std::string& e : effects.log) {
            n += e == entry ? 1 : 0;
        }
        return n;
    }

    ScriptedRandom random;
    EffectLog effects;
    Game game;
};
