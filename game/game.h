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
    void setlives(std::int32_t n);
    void Levelup();

    // One tick.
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
};
