// SPDX-License-Identifier: GPL-3.0-or-later
// veltrix-soak: plays games with random keys for a number of ticks, checking every tick, and
// fails when any rule of the game was broken.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "sim/command_line.h"
#include "sim/soak.h"

namespace {

int usage() {
    std::cerr << "usage: veltrix-soak [--seed N] [--ticks N]\n"
                 "  --seed N   the soak's seed (default 1); each game's seed is drawn from it\n"
                 "  --ticks N  number of ticks to play (default 1000000)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> ticks;
    if (!readCommandLine(argc, argv, {{"--seed", &seed}, {"--ticks", &ticks}})) {
        return usage();
    }

    Soak soak(seed.value_or(1));
    soak.run(static_cast<std::int64_t>(ticks.value_or(1000000)));
    const SoakReport& r = soak.report();
    for (const SoakFault& f : r.faults) {
        std::cout << "tick " << f.tick << " (game seed " << f.gameSeed << "): " << f.rule << '\n';
    }
    std::cout << "soak seed " << seed.value_or(1) << ": ticks " << r.ticks << ", games " << r.games
              << ", highest level " << r.highestLevel << ", ticks with " << CarSlots::mostInPlay
              << " cars " << r.ticksAtMostCars << ", faults " << r.faultCount << '\n';
    return r.faultCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
