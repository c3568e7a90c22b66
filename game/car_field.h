// SPDX-License-Identifier: GPL-3.0-or-later
// Where a computer car has left the field and its slot is freed.
#pragma once

#include "game/game_state.h"

// The lower edge is the arena's own; the other three allow 100 pixels beyond it.
struct CarField {
    static constexpr int left = -100;
    static constexpr int top = -100;
    static constexpr int right = ArenaSize::width + 100;
    static constexpr int bottom = ArenaSize::height;
};

// One test per edge, all four evaluated: the tick asks it of every car.
inline bool hasLeftTheField(const TCar& car) {
    return (car.x > CarField::right) | (car.x < CarField::left) | (car.y > CarField::bottom) |
           (car.y < CarField::top);
}
