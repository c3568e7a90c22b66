// SPDX-License-Identifier: GPL-3.0-or-later
// The headless game's cautious driver and its game-over bookkeeping.
#include "sim/headless_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void driveTowardCentre(TGameState& s, std::int64_t tick) {
    // Below speed 3 up is held and above 4 down is held; between them neither is.
    s.keyup = s.carspeed < 3.0;
    s.keydown = s.carspeed > 4.0;
    s.keyleft = s.keyright = false;

    const double dx = ArenaSize::width / 2.0 - s.carx;
    const double dy = ArenaSize::height / 2.0 - s.cary;
    std::int32_t turn = 0;
    // Steering starts only beyond 60 units from the centre, compared squared so no square root is
    // needed.
    if (dx * dx + dy * dy > 60.0 * 60.0) {
        // The heading whose unit vector (sin, -cos) points at the centre.
        const double wanted = std::atan2(dx, -dy) * 40.0 / std::numbers::pi;
        // Headings take 80 units a turn, so +120, mod 80 and -40 wrap the difference into -40 to
        // 40: wanted 10 and heading 70 give 60 - 40 = 20, a right turn the short way round.
        double diff = std::fmod(wanted - s.carheading + 120.0, 80.0) - 40.0;
        turn = diff > 1.0 ? 1 : (diff < -1.0 ? -1 : 0);
    } else if (tick % 40 < 8) {
        turn = 1;  // wander in the middle
    }
    s.keyright = turn > 0;
    s.keyleft = turn < 0;
}

HeadlessGame::HeadlessGame(std::optional<std::uint64_t> seed, bool nonstop)
    : random_(seed), game_(random_, *this) {
    game_.state().nonstop = nonstop;
    game_.newgame();
    noteLevel();
}

void HeadlessGame::gameOver() {
    TGameState& s = game_.state();
    ended_ = true;
    // Score and level are kept before newgame() replaces the state, for play() to report after
    // Dojob() returns.
    lastScore_ = s.score;
    lastLevel_ = s.level;
    ++summary_.games;
    summary_.bestScore = std::max(summary_.bestScore, s.score);
    summary_.highestLevel = std::max(summary_.highestLevel, s.level);
    s.best = summary_.bestScore;
    game_.newgame();
}

void HeadlessGame::noteLevel() {
    summary_.highestLevel = std::max(summary_.highestLevel, game_.state().level);
}

HeadlessSummary HeadlessGame::summary() const {
    HeadlessSummary summary = summary_;
    // summary_ holds only ended games' scores, so the running game is folded in here: a best ended
    // score of 120 and a current 150 report 150.
    summary.bestScore = std::max(summary.bestScore, game_.state().score);
    summary.highestLevel = std::max(summary.highestLevel, game_.state().level);
    return summary;
}
