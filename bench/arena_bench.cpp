// SPDX-License-Identifier: GPL-3.0-or-later
// What one tick of the busiest game costs, and one repaint of its arena, against filling the
// picture once, which is what every repaint cost when it filled the whole field. A tick has 50 ms.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>

#include <vector>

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

// A repaint is one frame after another: the field comes back under what moved in the frame
// before, and every shape is drawn again. The frames are a stretch of play of the busy field,
// made beforehand and shown in a loop.
void repaint(benchmark::State& bench, double ratio) {
    FullField field = warmField();
    std::vector<TGameState> frames;
    for (int n = 0; n < 64; ++n) {
        field.tick();
        frames.push_back(field.state());
    }
    QtCanvas canvas;
    canvas.setDevicePixelRatio(ratio);
    std::size_t next = 0;
    for (auto _ : bench) {
        display(frames[next], canvas);
        next = (next + 1) % frames.size();
        canvas.changed().clear();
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
        canvas.changed().clear();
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
