// veltrix-soak: plays games with random keys for a number of ticks, checking every tick, and
// fails when any rule of the game was broken.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "sim/soak.h"

namespace {

int usage() {
    std::cerr << "usage: veltrix-soak [--seed N] [--ticks N]\n"
                 "  --seed N   the soak's seed (default 1); each game's seed is drawn from it\n"
                 "  --ticks N  number of ticks to play (default 1000000)\n";
    return 2;
}

bool number(const char* text, std::uint64_t& value) {
    try {
        std::size_t used = 0;
        value = std::stoull(text, &used);
        return used == std::string_view(text).size() && text[0] != '-';
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    std::uint64_t ticks = 1000000;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!((arg == "--seed" || arg == "--ticks") && i + 1 < argc &&
              number(argv[++i], arg == "--seed" ? seed : ticks))) {
            return usage();
        }
    }

    Soak soak(seed);
    soak.run(static_cast<std::int64_t>(ticks));
    const SoakReport& r = soak.report();
    for (const SoakFault& f : r.faults) {
        std::cout << "tick " << f.tick << " (game seed " << f.gameSeed << "): " << f.rule << '\n';
    }
    std::cout << "soak seed " << seed << ": ticks " << r.ticks << ", games " << r.games
              << ", highest level " << r.highestLevel << ", ticks with 95 cars " << r.ticksAtMostCars
              << ", faults " << r.faultCount << '\n';
    return r.faultCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
