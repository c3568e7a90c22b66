// SPDX-License-Identifier: GPL-3.0-or-later
// The full field: where its cars enter, where its ball rolls, and how it is kept full.
#include "bench/full_field.h"

#include "game/directions.h"

namespace {

// The player stands at the centre, (250, 150); cars keep more than 8 pixels from it, so no tick
// ever costs a life.
constexpr int playerX = 250;
constexpr int playerY = 150;

constexpr double ballStartX = 60.0;
constexpr double ballStartY = 250.0;
constexpr double ballStartSpeed = 6.0;

// Lanes from 5 to 295 (or 495), stepping past the player's row or column.
constexpr int acrossSpan = ArenaSize::width - 20;
constexpr int downSpan = ArenaSize::height - 20;
int lane(int n, int span, int avoid) {
    int at = 5 + (n * 37) % span;
    if (at > avoid - 10 && at < avoid + 10) {
        at += 20;
    }
    return at;
}

}  // namespace

FullField::FullField() : random_(2024), game_(random_, *this) {
    game_.newgame();
    TGameState& s = game_.state();
    s.carcount = CarSlots::mostInPlay;
    s.holesize = 20;
    s.holestep = 1;
    s.holex = 400;
    s.holey = 60;
    constexpr ColourValue colours[] = {Colour::red, Colour::lime, Colour::blue};
    for (int n = 1; n < CarSlots::mostInPlay; ++n) {
        TCar car;
        car.dir = (n % 4) * 20;
        car.speed = 2 + 2 * (n % 3);
        car.colour = colours[n % 3];
        car.active = true;
        switch (car.dir) {
        case 0: car.x = lane(n, acrossSpan, playerX); car.y = ArenaSize::height - 10; break;
        case 20: car.x = -10; car.y = lane(n, downSpan, playerY); break;
        case 40: car.x = lane(n, acrossSpan, playerX); car.y = 10; break;
        default: car.x = ArenaSize::width + 10; car.y = lane(n, downSpan, playerY); break;
        }
        entries_[static_cast<std::size_t>(n)] = car;
        // Spread along their lanes, as in a game that has run for a while.
        car.x += mrsin(car.dir) * ((n * 13) % 400);
        car.y -= mrcos(car.dir) * ((n * 13) % 280);
        s.cars[n] = car;
    }
    keepFull();
}

void FullField::keepFull() {
    TGameState& s = game_.state();
    if (carLeft_) {
        carLeft_ = false;
        for (int n = 1; n < CarSlots::mostInPlay; ++n) {
            if (!s.cars[n].active) {
                s.cars[n] = entries_[static_cast<std::size_t>(n)];
            }
        }
    }
    if (!s.ballon || s.ballspeed < 0.5) {
        s.ballon = true;
        s.ballx = ballStartX;
        s.bally = ballStartY;
        s.ballheading = 20;
        s.ballspeed = ballStartSpeed;
        s.holesize = 20;
    }
    s.score = 0;
}

bool FullField::isFull() const {
    const TGameState& s = game_.state();
    for (int n = 1; n < CarSlots::mostInPlay; ++n) {
        if (!s.cars[n].active) {
            return false;
        }
    }
    return s.carcount == CarSlots::mostInPlay && s.holesize == 20 && s.ballon && s.lives == 3 &&
           s.level == 1;
}
