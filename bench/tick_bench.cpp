// How long one tick of the game takes, and one full repaint of a busy arena. A tick has 50 ms.
#include <benchmark/benchmark.h>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "sim/headless_game.h"

namespace {

void BM_Tick(benchmark::State& bench) {
    HeadlessGame game(2024);
    for (auto _ : bench) {
        game.play(1, [](std::int32_t, std::int32_t, std::int64_t) {});
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_Tick);

// The most the arena ever holds: 94 cars in play, the ring and the ball.
TGameState busyArena() {
    TGameState s;
    s.carx = 250.0;
    s.cary = 150.0;
    s.carheading = 7;
    s.carcount = 95;
    s.holesize = 20;
    s.holex = 100;
    s.holey = 100;
    s.ballon = true;
    s.ballx = 300.5;
    s.bally = 200.5;
    for (int n = 1; n < 95; ++n) {
        TCar& car = s.cars[n];
        car = TCar{(n * 37) % 500, (n * 53) % 300, (n % 4) * 20, 4, 0, Colour::lime, true};
    }
    return s;
}

void BM_DisplayBusyArena(benchmark::State& bench) {
    const TGameState s = busyArena();
    QtCanvas canvas;
    for (auto _ : bench) {
        display(s, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_DisplayBusyArena)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
