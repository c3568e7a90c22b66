// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one game: the player's car, the computer cars, ball, target and the tuning values.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "game/colour.h"

// One computer car.
struct TCar {
    std::int32_t x = 0;  // centre, arena pixels
    std::int32_t y = 0;
    std::int32_t dir = 0;  // heading: only 0, 20, 40 or 60
    std::int32_t speed = 0;  // pixels per tick along dir
    std::int32_t wait = 0;  // ticks left standing still
    ColourValue colour = 0;
    bool active = false;  // the slot holds a car in play

    bool operator==(const TCar&) const = default;
};

// The arena in pixels, from (0, 0) to (500, 300): the player's car and the ball are out past its
// edges.
struct ArenaSize {
    static constexpr int width = 500;
    static constexpr int height = 300;
};

// The hundred car slots, numbered 1 to 100 as the rules number them.
class CarSlots {
public:
    static constexpr int count = 100;
    // The cap the levels hold carcount to. A car is offered only a slot below carcount, so at
    // most one fewer is ever in play.
    static constexpr std::int32_t mostInPlay = 95;

    TCar& operator[](int n) {
        assert(n >= 1 && n <= count);
        return slots_[static_cast<std::size_t>(n - 1)];
    }
    const TCar& operator[](int n) const {
        assert(n >= 1 && n <= count);
        return slots_[static_cast<std::size_t>(n - 1)];
    }

    bool operator==(const CarSlots&) const = default;

private:
    std::array<TCar, count> slots_{};
};

struct TGameState {
    std::int32_t level = 0;
    std::int32_t score = 0;
    std::int32_t lives = 0;  // 0 before the first game
    std::int32_t carcount = 0;  // car slots in play
    std::int32_t carbase = 0;  // base speed of computer cars
    std::int32_t kicktime = 0;  // ticks the controls lock after a kick
    std::int32_t ballpoints = 0;
    std::int32_t carpoints = 0;
    std::int32_t levelscore = 0;  // score to pass, beyond ballbonus, for the next level
    std::int32_t ballbonus = 0;  // ball points won in this game

    double carx = 0.0;
    double cary = 0.0;
    double carspeed = 0.0;  // negative when reversing
    std::int32_t carheading = 0;  // 0 to 80
    std::int32_t kickwait = 0;  // ticks left with the controls locked
    ColourValue carcolour = 0;

    bool keyup = false;
    bool keydown = false;
    bool keyleft = false;
    bool keyright = false;

    bool ballon = false;
    double ballx = 0.0;
    double bally = 0.0;
    double ballspeed = 0.0;
    std::int32_t ballheading = 0;

    std::int32_t holesize = 0;  // ring radius; -1 when there is none
    std::int32_t holestep = 0;  // +1 while growing, -1 while shrinking
    std::int32_t holex = 0;
    std::int32_t holey = 0;

    CarSlots cars;

    // Kept across games for the whole run of the program.
    std::int32_t best = 0;
    bool nonstop = false;

    bool operator==(const TGameState&) const = default;
};
