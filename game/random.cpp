#include "game/random.h"

#include <cassert>
#include <chrono>

EngineRandom::EngineRandom(std::optional<std::uint64_t> fixedSeed)
    : fixedSeed_(fixedSeed), engine_(fixedSeed.value_or(0)) {
    if (!fixedSeed_) {
        reseed();
    }
}

std::int32_t EngineRandom::draw(std::int32_t m) {
    assert(m > 0);
    std::uniform_int_distribution<std::int32_t> uniform(0, m - 1);
    return uniform(engine_);
}

void EngineRandom::reseed() {
    if (fixedSeed_) {
        return;
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}
