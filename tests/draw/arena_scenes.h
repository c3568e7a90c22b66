// SPDX-License-Identifier: GPL-3.0-or-later
// Game states the drawing tests paint: the arena right after a new game, and cars to put in it.
#pragma once

#include "game/game_state.h"

// The black car at the centre pointing up, and nothing else on the field.
inline TGameState startOfGame() {
    TGameState state;
    state.level = 1;
    state.lives = 3;
    state.carcount = 20;
    state.carx = 250.0;
    state.cary = 150.0;
    state.carheading = 0;
    state.carcolour = Colour::black;
    state.holesize = -1;
    state.holestep = 1;
    state.holex = 200;
    state.holey = 100;
    state.ballon = false;
    return state;
}

inline TCar carAt(int x, int y, int dir, ColourValue colour) {
    TCar car;
    car.x = x;
    car.y = y;
    car.dir = dir;
    car.speed = 4;
    car.colour = colour;
    car.active = true;
    return car;
}
