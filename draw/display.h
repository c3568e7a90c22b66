// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the whole arena from the game state.
#pragma once

#include "draw/canvas.h"
#include "game/game_state.h"

// Repaints everything back to front: field, target ring, ball, the player's car, the computer
// cars. Reads the state and changes nothing in it.
void display(const TGameState& state, Canvas& canvas);
