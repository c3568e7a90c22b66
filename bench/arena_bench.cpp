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

// One fill of the arena's picture at `ratio` device pixels to each arena pixel.
void fillFloor(benchmark::State& bench, int ratio) {
    QImage image(QtCanvas::width * ratio, QtCanvas::height * ratio, QImage::Format_RGB32);
    const uint yellow = qRgb(255, 255, 0);
    for (auto _ : bench) {
        image.fill(yellow);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_Floor(benchmark::State& bench) {
    fillFloor(bench, 1);
}
BENCHMARK(BM_Floor);

// The floor on a screen of twice the resolution: 1000 x 600.
void BM_Floor2x(benchmark::State& bench) {
    fillFloor(bench, 2);
}
BENCHMARK(BM_Floor2x);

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

void repaint(benchmark::State& bench, double ratio) {
    const FullField field = warmField();
    QtCanvas canvas;
    canvas.setDevicePixelRatio(ratio);
    for (auto _ : bench) {
        display(field.state(), canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

void BM_Display(benchmark::State& bench) {
    repaint(bench, 1);
}
BENCHMARK(BM_Display);

void BM_Display2x(benchmark::State& bench) {
    repaint(bench, 2);
}
BENCHMARK(BM_Display2x);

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
