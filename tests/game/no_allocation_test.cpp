// The tick and the arena's repaint run without touching the heap, whatever happens in them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "sim/headless_game.h"
#include "tests/draw/arena_scenes.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// A counting replacement of the global allocator; malloc and free pair up here by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

TEST(NoAllocationTest, LongPlayAllocatesNothingPerTick) {
    HeadlessGame game(42);
    long gamesOver = 0;
    counting = true;
    game.play(50000, [&](std::int32_t, std::int32_t, std::int64_t) { ++gamesOver; });
    counting = false;
    // The run must have gone through cars, crashes, level-ups and game overs to mean anything.
    EXPECT_GT(gamesOver, 0);
    EXPECT_GT(game.summary().highestLevel, 1);
    EXPECT_EQ(allocations.load(), 0);
}

// Once the canvas has seen each shape, repainting allocates nothing, at any device pixel ratio:
// every frame of a long game, and the shapes a game seldom draws (cars cut by every edge, the
// player's car slanted across one, a full field with ring and ball).
TEST(NoAllocationTest, RepaintingTheArenaAllocatesNothingOnceWarm) {
    std::vector<TGameState> frames;
    HeadlessGame game(42);
    for (int tick = 0; tick < 5000; ++tick) {
        game.play(1, [](std::int32_t, std::int32_t, std::int64_t) {});
        frames.push_back(game.state());
    }
    TGameState edge = startOfGame();
    edge.carheading = 10;
    edge.carx = 2.5;
    edge.cary = 297.0;
    edge.cars[1] = carAt(497, 150, 20, Colour::red);
    edge.cars[2] = carAt(100, 3, 0, Colour::blue);
    edge.cars[3] = carAt(-2, 298, 60, Colour::lime);
    frames.push_back(edge);
    TGameState full = startOfGame();
    full.carcount = 95;
    full.holesize = 20;
    full.ballon = true;
    full.ballx = 300.5;
    full.bally = 200.25;
    for (int n = 1; n < 95; ++n) {
        full.cars[n] = carAt((n * 37) % 520 - 10, (n * 53) % 320 - 10, (n % 4) * 20,
                             n % 2 == 0 ? Colour::red : Colour::blue);
    }
    frames.push_back(full);

    // On screens of every scale: the sprites are made at each ratio's own resolution.
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        QtCanvas canvas;
        canvas.setDevicePixelRatio(ratio);
        for (const TGameState& frame : frames) {
            display(frame, canvas);
        }
        allocations = 0;
        counting = true;
        for (const TGameState& frame : frames) {
            display(frame, canvas);
        }
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << "at ratio " << ratio;
    }
    EXPECT_GT(game.summary().highestLevel, 1);
}

// At the zooms of a full screen too, with the rectangles the window is told of taken after every
// frame.
TEST(NoAllocationTest, RepaintingAtAZoomAndTakingWhatChangedAllocatesNothing) {
    std::vector<TGameState> frames;
    HeadlessGame game(7);
    for (int tick = 0; tick < 300; ++tick) {
        game.play(1, [](std::int32_t, std::int32_t, std::int64_t) {});
        frames.push_back(game.state());
    }
    for (const double ratio : {3.33, 5.0}) {
        QtCanvas canvas;
        canvas.setDevicePixelRatio(ratio);
        long rectangles = 0;
        const auto play = [&] {
            for (const TGameState& frame : frames) {
                display(frame, canvas);
                rectangles += static_cast<long>(canvas.changed().rectangles(ratio).size());
                canvas.changed().clear();
            }
        };
        play();
        allocations = 0;
        counting = true;
        play();
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << "at ratio " << ratio;
        EXPECT_GT(rectangles, 600) << "at ratio " << ratio;
    }
}
