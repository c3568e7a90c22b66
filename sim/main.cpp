// veltrix-sim: plays Veltrix without a window and reports how the games went.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "sim/headless_game.h"

namespace {

int usage() {
    std::cerr << "usage: veltrix-sim [--seed N] [--ticks N] [--nonstop]\n"
                 "  --seed N   repeatable run from seed N (default: seeded from the clock)\n"
                 "  --ticks N  number of ticks to play (default 1000, 20 ticks a second)\n"
                 "  --nonstop  play in Non Stop mode\n";
    return 2;
}

std::optional<std::int64_t> number(const char* text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used != std::string_view(text).size() || value < 0) {
            return std::nullopt;
        }
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    std::int64_t ticks = 1000;
    bool nonstop = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--seed" || arg == "--ticks") && i + 1 < argc) {
            const auto value = number(argv[++i]);
            if (!value) {
                return usage();
            }
            if (arg == "--seed") {
                seed = static_cast<std::uint64_t>(*value);
            } else {
                ticks = *value;
            }
        } else if (arg == "--nonstop") {
            nonstop = true;
        } else {
            return usage();
        }
    }

    HeadlessGame game(seed, nonstop);
    game.play(ticks, [](std::int32_t score, std::int32_t level, std::int64_t tick) {
        std::cout << "game over at tick " << tick << ": score " << score << ", level " << level
                  << '\n';
    });
    const HeadlessSummary s = game.summary();
    std::cout << "ticks " << s.ticks << ", games " << s.games << ", best score " << s.bestScore
              << ", highest level " << s.highestLevel << '\n';
    return EXIT_SUCCESS;
}
