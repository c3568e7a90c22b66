// SPDX-License-Identifier: GPL-3.0-or-later
// The busiest game the rules allow, kept that way tick after tick: 94 cars crossing the field,
// a full ring and a rolling ball, for the benchmarks to time.
#pragma once

#include <array>

#include "game/game.h"
#include "game/random.h"
#include "game/window_effects.h"

class FullField final : private NoWindowEffects {
public:
    FullField();

    // One tick of the game, then the field is topped up again.
    void tick() {
        game_.Dojob();
        keepFull();
    }

    const TGameState& state() const { return game_.state(); }

    // All 94 cars in play, the full ring, the ball out, and no life lost: what the benchmarks
    // claim to time.
    bool isFull() const;

private:
    // A car that left comes back at the edge it first entered from; a ball that stopped or left
    // is set rolling again from its start. The score is held at 0 so no level-up changes the
    // field, however long the benchmark runs.
    void keepFull();

    // Only a car leaving scores on this field.
    void showScore(PlayerWords) override { carLeft_ = true; }

    EngineRandom random_;
    Game game_;
    std::array<TCar, CarSlots::mostInPlay> entries_{};  // each slot's car as it enters, 1 to 94
    bool carLeft_ = true;  // a car left since the field was last topped up
};
