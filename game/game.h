// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one game and its tick, over the single game state.
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/random.h"
#include "game/window_effects.h"

class Game {
public:
    Game(Random& random, WindowEffects& effects) : random_(random), effects_(effects) {}

    TGameState& state() { return state_; }
    const TGameState& state() const { return state_; }

    void newgame();
    // Puts the player back at the centre; with freeze also halts the computer cars for 20 ticks.
    void resetcar(bool freeze);
    void setscore(std::int32_t n);
    // Adds n lives (n is -1 or 1). At 0 lives the window's game over runs at once, from here.
    void setlives(std::int32_t n);
    void Levelup();

    // One tick: new cars and every car's move, the controls, the player's car and its crashes,
    // the ring and the ball, then the redraw. A tick that takes the last life runs the whole
    // game-over sequence inside it (see setlives): the window's notice and high-score dialog,
    // then newgame; the rest of the tick then works on the new game.
    void Dojob();
    // Offers slot n a new computer car.
    void newcar(std::int32_t n);

private:
    void newCarsAndMoveThem();
    void applyControls();
    void movePlayer();
    void checkPlayerCrashes();
    void placeTarget();
    void runBall();

    TGameState state_;
    Random& random_;
    WindowEffects& effects_;
    // The last tick's kick step touched the ball: a car standing on it re-kicks every tick, and
    // only the first kick is heard.
    bool kickedLastTick_ = false;
};
