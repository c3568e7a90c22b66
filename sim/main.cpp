// SPDX-License-Identifier: GPL-3.0-or-later
// veltrix-sim: plays Veltrix without a window and reports how the games went.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "sim/command_line.h"
#include "sim/headless_game.h"

namespace {

// Exit code 2 keeps a usage error apart from a successful run.
int usage() {
    std::cerr << "usage: veltrix-sim [--seed N] [--ticks N] [--nonstop]\n"
                 "  --seed N   repeatable run from seed N (default: seeded from the clock)\n"
                 "  --ticks N  number of ticks to play (default 1000, 20 ticks a second)\n"
                 "  --nonstop  play in Non Stop mode\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> ticks;
    bool nonstop = false;
    // The numbered options fill the optionals; --nonstop passes nullptr for the number and sets
    // the bool instead.
    if (!readCommandLine(argc, argv, {{"--seed", &seed}, {"--ticks", &ticks},
                                      {"--nonstop", nullptr, &nonstop}})) {
        return usage();
    }

    // An absent seed is passed on as an empty optional.
    HeadlessGame game(seed, nonstop);
    // The tick is the count of ticks played when the game ended, including the tick that ended it.
    const auto onGameOver = [](std::int32_t score, std::int32_t level, std::int64_t tick) {
        std::cout << "game over at tick " << tick << ": score " << score << ", level " << level
                  << '\n';
    };
    // The cast cannot overflow, since readCommandLine accepts nothing above the signed 64-bit
    // maximum; with no --ticks, 1000 ticks are played.
    game.play(static_cast<std::int64_t>(ticks.value_or(1000)), onGameOver);
    const HeadlessSummary s = game.summary();
    std::cout << "ticks " << s.ticks << ", games " << s.games << ", best score " << s.bestScore
              << ", highest level " << s.highestLevel << '\n';
    // The run succeeds whatever the games did; only a bad command line gives another code.
    return EXIT_SUCCESS;
}
