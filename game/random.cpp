// SPDX-License-Identifier: GPL-3.0-or-later
// The game's generator and its uniform draw.
#include "game/random.h"

#include <cassert>
#include <chrono>

// Without a fixed seed the engine starts from 0 only until the constructor reseeds it from the
// clock.
EngineRandom::EngineRandom(std::optional<std::uint64_t> fixedSeed)
    : fixedSeed_(fixedSeed), engine_(fixedSeed.value_or(0)) {
    if (!fixedSeed_) {
        reseed();
    }
}

// m must be positive: draw(4) gives 0, 1, 2 or 3.
std::int32_t uniformDraw(std::mt19937_64& engine, std::int32_t m) {
    assert(m > 0);
    std::uniform_int_distribution<std::int32_t> uniform(0, m - 1);
    return uniform(engine);
}

std::int32_t EngineRandom::draw(std::int32_t m) { return uniformDraw(engine_, m); }

void EngineRandom::reseed() {
    if (fixedSeed_) {
        return;
    }
    // The clock's tick count since its epoch, cast to 64 bits, becomes the seed.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}
