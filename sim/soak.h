// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: game after game with random seeds and random key presses, every tick checked
// against what must always hold. Repeatable from one seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "game/window_effects.h"

struct SoakFault {
    std::int64_t tick = 0;
    std::uint64_t gameSeed = 0;  // replays the game with its draws
    std::string rule;
};

struct SoakReport {
    std::int64_t ticks = 0;
    std::int64_t games = 0;  // games that ended
    std::int32_t highestLevel = 0;
    std::int64_t ticksAtMostCars = 0;  // ticks played with carcount at its cap, 95
    std::int64_t faultCount = 0;
    std::vector<SoakFault> faults;  // the first few
};

class Soak final : private NoWindowEffects {
public:
    explicit Soak(std::uint64_t seed);

    void run(std::int64_t ticks);
    const SoakReport& report() const { return report_; }

private:
    // Each new game reseeds from the soak's own generator, so a game's seed is known.
    class SeededRandom final : public Random {
    public:
        explicit SeededRandom(std::mt19937_64& seeds) : seeds_(seeds) {}
        std::int32_t draw(std::int32_t m) override;
        void reseed() override;
        std::uint64_t seed() const { return seed_; }

    private:
        std::mt19937_64& seeds_;
        std::mt19937_64 engine_;
        std::uint64_t seed_ = 0;
    };

    void showScore(PlayerWords) override;
    void showLives(PlayerWords) override;
    void showLevel(PlayerWords) override;
    void redraw() override;
    void gameOver() override;
    void playCue(Cue cue) override;

    void startGame();
    void pressKeys();
    void checkTick();
    // Checks that no "lives = 0" went by without its game over.
    void checkNoGameOverMissed();
    // Checks that no crash or off-the-arena cue went by without a lost life.
    void checkNoLossCueLeft();
    void fault(std::string rule);

    std::mt19937_64 soakEngine_;
    SeededRandom random_;
    Game game_;
    SoakReport report_;
    bool cautious_ = false;  // this game's player steers back to the middle, with random slips
    bool gameOverDue_ = false;
    bool gameEnded_ = false;
    std::int32_t lastScore_ = 0;
    std::int32_t lastLevel_ = 0;
    std::int32_t lastLives_ = 0;  // as the lives text last showed them
    int lossCues_ = 0;  // crash and off-the-arena cues since the lives text last changed
};
