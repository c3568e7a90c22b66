// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's random numbers come from: uniform integers, reseeded at each new game.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer from 0 to m - 1.
    virtual std::int32_t draw(std::int32_t m) = 0;
    // Called by every new game.
    virtual void reseed() = 0;
};

// A uniform integer from 0 to m - 1 taken from the engine: the draw of every Random here.
std::int32_t uniformDraw(std::mt19937_64& engine, std::int32_t m);

// The game's own generator. With a fixed seed it never reseeds, so a whole run repeats exactly;
// otherwise each new game reseeds it from the clock.
class EngineRandom final : public Random {
public:
    explicit EngineRandom(std::optional<std::uint64_t> fixedSeed = std::nullopt);
    std::int32_t draw(std::int32_t m) override;
    void reseed() override;

private:
    std::optional<std::uint64_t> fixedSeed_;
    std::mt19937_64 engine_;
};
