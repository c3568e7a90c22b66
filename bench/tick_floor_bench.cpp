// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's own floor: the least work any tick of the full field must do, to time the tick
// against. Both are compute-bound passes over the same cars, so their ratio moves with the code,
// not with how busy the machine's memory is (the picture fill it was once measured against).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/full_field.h"
#include "game/car_field.h"
#include "game/directions.h"
#include "game/game_state.h"

namespace {

// One pass over the cars of a full field (one fewer than the cap, 94): move each by its speed
// along its heading, test it against the box around the player, and put one that left the
// field, by the game's own test, back where it entered. Nothing a tick does can be less: every car
// moves every tick and each may hit the player or leave. The real tick does this and more (new
// cars, the player's controls and crash test, the ball, the ring).
void BM_TickFloor(benchmark::State& bench) {
    const FullField field;
    constexpr int inPlay = CarSlots::mostInPlay - 1;
    std::array<TCar, CarSlots::mostInPlay> entries{};
    for (int n = 1; n <= inPlay; ++n) {
        entries[static_cast<std::size_t>(n)] = field.state().cars[n];
    }
    std::array<TCar, CarSlots::mostInPlay> cars = entries;
    const auto playerX = static_cast<std::int32_t>(field.state().carx);
    const auto playerY = static_cast<std::int32_t>(field.state().cary);
    std::int64_t hits = 0;
    for (auto _ : bench) {
        for (int n = 1; n <= inPlay; ++n) {
            TCar& car = cars[static_cast<std::size_t>(n)];
            car.x += mrsin(car.dir) * car.speed;
            car.y -= mrcos(car.dir) * car.speed;
            const bool near = static_cast<std::uint32_t>(car.x - playerX + 8) < 17u &&
                              static_cast<std::uint32_t>(car.y - playerY + 8) < 17u;
            hits += near;
            if (hasLeftTheField(car)) {
                car = entries[static_cast<std::size_t>(n)];
            }
        }
        benchmark::DoNotOptimize(cars);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_TickFloor);

}  // namespace
