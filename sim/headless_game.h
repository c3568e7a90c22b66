// SPDX-License-Identifier: GPL-3.0-or-later
// A game played without a window: a scripted driver at the wheel and a record of every game over.
// veltrix-sim and the tests run on it; the soak borrows its driver.
#pragma once

#include <cstdint>
#include <optional>

#include "game/game.h"
#include "game/random.h"
#include "game/window_effects.h"

// Sets the four control keys from the state, like a cautious player: keeps a moderate speed and
// steers back toward the middle of the arena whenever it strays.
void driveTowardCentre(TGameState& state, std::int64_t tick);

// Best score and highest level both count the game still running when play stops, so they
// always speak of the same games.
struct HeadlessSummary {
    std::int64_t ticks = 0;
    std::int64_t games = 0;  // games that ended
    std::int32_t bestScore = 0;
    std::int32_t highestLevel = 0;
};

class HeadlessGame final : private NoWindowEffects {
public:
    explicit HeadlessGame(std::optional<std::uint64_t> seed, bool nonstop = false);

    // Called with the final score and level of each game that ends.
    template <typename OnGameOver>
    void play(std::int64_t ticks, OnGameOver onGameOver) {
        for (std::int64_t t = 0; t < ticks; ++t) {
            driveTowardCentre(game_.state(), summary_.ticks);
            game_.Dojob();
            ++summary_.ticks;
            noteLevel();
            if (ended_) {
                ended_ = false;
                onGameOver(lastScore_, lastLevel_, summary_.ticks);
            }
        }
    }

    HeadlessSummary summary() const;
    const TGameState& state() const { return game_.state(); }

private:
    void gameOver() override;
    void noteLevel();

    EngineRandom random_;
    Game game_;
    HeadlessSummary summary_;
    bool ended_ = false;
    std::int32_t lastScore_ = 0;
    std::int32_t lastLevel_ = 0;
};
