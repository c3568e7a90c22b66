// SPDX-License-Identifier: GPL-3.0-or-later
// The soak's players, its game-over bookkeeping and the rules that need a game's history.
#include "sim/soak.h"

#include <algorithm>
#include <utility>

#include "sim/headless_game.h"
#include "sim/soak_rules.h"

namespace {

constexpr std::size_t keptFaults = 20;

}  // namespace

std::int32_t Soak::SeededRandom::draw(std::int32_t m) { return uniformDraw(engine_, m); }

void Soak::SeededRandom::reseed() {
    seed_ = seeds_();
    engine_.seed(seed_);
}

Soak::Soak(std::uint64_t seed) : soakEngine_(seed), random_(soakEngine_), game_(random_, *this) {
    startGame();
}

// A quarter of the games start at a random level, raised by the game's own level-up as a long
// game would raise it, so the caps (95 cars, base speed 8) are played too.
void Soak::startGame() {
    std::bernoulli_distribution half(0.5);
    std::bernoulli_distribution quarter(0.25);
    std::uniform_int_distribution<int> levels(1, 60);
    game_.state().nonstop = half(soakEngine_);
    cautious_ = half(soakEngine_);
    game_.newgame();
    if (quarter(soakEngine_)) {
        for (int n = levels(soakEngine_); n > 0; --n) {
            game_.Levelup();
        }
    }
    lastScore_ = game_.state().score;
    lastLevel_ = game_.state().level;
}

// A random player holds each arrow for random stretches; a cautious one drives toward the
// middle and so lives long enough to reach the high levels, but slips now and then.
void Soak::pressKeys() {
    TGameState& s = game_.state();
    std::uniform_int_distribution<int> die(0, 15);
    if (cautious_) {
        driveTowardCentre(s, report_.ticks);
        if (die(soakEngine_) != 0) {
            return;
        }
    }
    for (bool* key : {&s.keyup, &s.keydown, &s.keyleft, &s.keyright}) {
        if (die(soakEngine_) < 3) {
            *key = !*key;
        }
    }
}

void Soak::run(std::int64_t ticks) {
    for (std::int64_t t = 0; t < ticks; ++t) {
        pressKeys();
        gameEnded_ = false;
        game_.Dojob();
        ++report_.ticks;
        checkTick();
    }
}

void Soak::checkTick() {
    checkNoGameOverMissed();
    checkNoLossCueLeft();
    const TGameState& s = game_.state();
    if (std::string broken = brokenStateRule(s); !broken.empty()) {
        fault(std::move(broken));
    }
    // A game over starts the next game inside the tick; its first values are the new baseline.
    if (!gameEnded_) {
        if (s.score < lastScore_) {
            fault("score fell from " + std::to_string(lastScore_) + " to " + std::to_string(s.score));
        }
        if (s.level < lastLevel_) {
            fault("level fell from " + std::to_string(lastLevel_) + " to " + std::to_string(s.level));
        }
    }
    if (s.lives == 0) {
        fault("a tick ended with lives 0 and no new game");
    }
    lastScore_ = s.score;
    lastLevel_ = s.level;
    report_.highestLevel = std::max(report_.highestLevel, s.level);
    report_.ticksAtMostCars += s.carcount == CarSlots::mostInPlay ? 1 : 0;
}

void Soak::showScore(PlayerWords) {
    checkNoGameOverMissed();
}

void Soak::showLives(PlayerWords) {
    checkNoGameOverMissed();
    const std::int32_t lives = game_.state().lives;
    if (lives < 0) {
        fault("lives " + std::to_string(lives) + " during a game");
    }
    // Every life lost is heard once, as a crash or as leaving the arena.
    if (lives == lastLives_ - 1) {
        if (lossCues_ != 1) {
            fault("a life lost with " + std::to_string(lossCues_) +
                  " crash or off-the-arena cues");
        }
        lossCues_ = 0;
    } else {
        checkNoLossCueLeft();
    }
    lastLives_ = lives;
    gameOverDue_ = lives == 0;
}

void Soak::showLevel(PlayerWords) {
    checkNoGameOverMissed();
}

void Soak::redraw() {
    checkNoGameOverMissed();
}

void Soak::gameOver() {
    const TGameState& s = game_.state();
    if (s.lives != 0) {
        fault("game over with lives " + std::to_string(s.lives));
    }
    if (s.score < lastScore_) {
        fault("score fell from " + std::to_string(lastScore_) + " to " + std::to_string(s.score) +
              " at the game over");
    }
    gameOverDue_ = false;
    gameEnded_ = true;
    ++report_.games;
    startGame();
}

void Soak::playCue(Cue cue) {
    // The game-over cue comes between "lives = 0" and the game over itself.
    if (cue != Cue::gameOver) {
        checkNoGameOverMissed();
    }
    if (cue == Cue::crash || cue == Cue::offArena) {
        ++lossCues_;
    }
}

void Soak::checkNoLossCueLeft() {
    if (lossCues_ != 0) {
        fault(std::to_string(lossCues_) + " crash or off-the-arena cues without a lost life");
        lossCues_ = 0;
    }
}

void Soak::checkNoGameOverMissed() {
    if (gameOverDue_) {
        gameOverDue_ = false;
        fault("lives reached 0 without a game over");
    }
}

void Soak::fault(std::string rule) {
    ++report_.faultCount;
    if (report_.faults.size() < keptFaults) {
        report_.faults.push_back({report_.ticks, random_.seed(), std::move(rule)});
    }
}
