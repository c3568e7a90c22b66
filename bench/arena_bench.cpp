// What one tick of the busiest game costs, and one repaint of its arena, against the least any
// repaint can cost: filling the picture once. A tick has 50 ms.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>

#include "bench/full_field.h"
#include "draw/display.h"
#include "draw/qt_canvas.h"

namespace {

// Cars spread over the field and the ball on its way, as after a while of play.
FullField warmField() {
    FullField field;
    for (int n = 0; n < 100; ++n) {
        field.tick();
    }
    return field;
}

void BM_Floor(benchmark::State& bench) {
    QImage image(QtCanvas::width, QtCanvas::height, QImage::Format_RGB32);
    const uint yellow = qRgb(255, 255, 0);
    for (auto _ : bench) {
        image.fill(yellow);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor);

void BM_Tick(benchmark::State& bench) {
    FullField field = warmField();
    for (auto _ : bench) {
        field.tick();
        benchmark::DoNotOptimize(field.state().cars);
    }
    if (!field.isFull()) {
        bench.SkipWithError("the field did not stay full");
    }
}
BENCHMARK(BM_Tick);

void BM_Display(benchmark::State& bench) {
    const FullField field = warmField();
    QtCanvas canvas;
    for (auto _ : bench) {
        display(field.state(), canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Display);

void BM_TickAndDisplay(benchmark::State& bench) {
    FullField field = warmField();
    QtCanvas canvas;
    for (auto _ : bench) {
        field.tick();
        display(field.state(), canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
    if (!field.isFull()) {
        bench.SkipWithError("the field did not stay full");
    }
}
BENCHMARK(BM_TickAndDisplay);

}  // namespace

BENCHMARK_MAIN();
