// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of a game's state after every tick, whatever the keys and the draws were.
#pragma once

#include <string>

#include "game/game_state.h"

// The first rule the state breaks, as a sentence naming it and the values; empty when all hold.
// The rules: carcount from 20 to 95, carbase from 4 to 8, lives not below 0, no active car in
// slot carcount or above, every active car inside the bounds that retire it, the heading
// from 0 to 80, holesize from -1 to 20.
std::string brokenStateRule(const TGameState& s);
