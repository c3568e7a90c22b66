// SPDX-License-Identifier: GPL-3.0-or-later
// The tick and the arena's repaint run without touching the heap, whatever happens in them; and the
// count they are held to sees every kind of allocation, a frame's one QString among them.
#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QString>

#include <cstdlib>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "sim/headless_game.h"
#include "tests/draw/arena_scenes.h"
#include "tests/game/counting_allocator.h"

namespace {

// Every count goes to the output as "allocations N in ...", where scripts/bench reads it.
void report(long count, const std::string& where) {
    std::cout << "allocations " << count << " in " << where << std::endl;
}

// Frames of a long game, and the shapes a game seldom draws (cars cut by every edge, the player's
// car slanted across one, a full field with ring and ball).
std::vector<TGameState> framesToPaint(HeadlessGame& game) {
    std::vector<TGameState> frames;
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
    full.carcount = CarSlots::mostInPlay;
    full.holesize = 20;
    full.ballon = true;
    full.ballx = 300.5;
    full.bally = 200.25;
    for (int n = 1; n < CarSlots::mostInPlay; ++n) {
        full.cars[n] = carAt((n * 37) % 520 - 10, (n * 53) % 320 - 10, (n % 4) * 20,
                             n % 2 == 0 ? Colour::red : Colour::blue);
    }
    frames.push_back(full);
    return frames;
}

// What painting every frame again allocates, once the canvas has seen each of them.
template <typename Paint>
long allocationsOnceWarm(const std::vector<TGameState>& frames, Paint paint) {
    for (const TGameState& frame : frames) {
        paint(frame);
    }
    return allocationsDuring([&] {
        for (const TGameState& frame : frames) {
            paint(frame);
        }
    });
}

TEST(NoAllocationTest, LongPlayAllocatesNothingPerTick) {
    HeadlessGame game(42);
    long gamesOver = 0;
    const long allocations = allocationsDuring([&] {
        game.play(50000, [&](std::int32_t, std::int32_t, std::int64_t) { ++gamesOver; });
    });
    report(allocations, "50000 ticks of Dojob");
    // The run must have gone through cars, crashes, level-ups and game overs to mean anything.
    EXPECT_GT(gamesOver, 0);
    EXPECT_GT(game.summary().highestLevel, 1);
    EXPECT_EQ(allocations, 0);
}

// Once the canvas has seen each shape, repainting allocates nothing, at any device pixel ratio.
TEST(NoAllocationTest, RepaintingTheArenaAllocatesNothingOnceWarm) {
    HeadlessGame game(42);
    const std::vector<TGameState> frames = framesToPaint(game);

    // On screens of every scale: the sprites are made at each ratio's own resolution.
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        QtCanvas canvas;
        canvas.setDevicePixelRatio(ratio);
        const long allocations =
            allocationsOnceWarm(frames, [&](const TGameState& frame) { display(frame, canvas); });
        std::ostringstream where;
        where << "display at ratio " << ratio;
        report(allocations, where.str());
        EXPECT_EQ(allocations, 0) << "at ratio " << ratio;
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
        const long allocations = allocationsOnceWarm(frames, [&](const TGameState& frame) {
            display(frame, canvas);
            rectangles += static_cast<long>(canvas.changed().rectangles(ratio).size());
            canvas.changed().clear();
        });
        std::ostringstream where;
        where << "display and its changed rectangles at ratio " << ratio;
        report(allocations, where.str());
        EXPECT_EQ(allocations, 0) << "at ratio " << ratio;
        EXPECT_GT(rectangles, 600) << "at ratio " << ratio;
    }
}

// The checks above pass only if the count sees what a frame might do.
volatile long sink = 0;

TEST(AllocationCounter, SeesOneQStringMadeInEachFrame) {
    HeadlessGame game(42);
    const std::vector<TGameState> frames = framesToPaint(game);
    QtCanvas canvas;
    const long allocations = allocationsOnceWarm(frames, [&](const TGameState& frame) {
        display(frame, canvas);
        const QString label(8, QChar(u'0' + frame.score % 10));  // a score's worth of digits
        sink = sink + label.size();
    });
    EXPECT_EQ(allocations, static_cast<long>(frames.size()));
}

void* volatile kept = nullptr;

struct AllocationCase {
    const char* label;
    void (*allocate)();
};

class AllocationCounterSees : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(AllocationCounterSees, EachKindOfAllocation) {
    EXPECT_EQ(allocationsDuring(GetParam().allocate), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AllocationCounterSees,
    ::testing::Values(
        AllocationCase{"malloc", [] { kept = std::malloc(24); std::free(kept); }},
        AllocationCase{"calloc", [] { kept = std::calloc(3, 8); std::free(kept); }},
        AllocationCase{"realloc", [] { kept = std::realloc(nullptr, 24); std::free(kept); }},
        AllocationCase{"aligned_alloc", [] { kept = std::aligned_alloc(64, 128); std::free(kept); }},
        AllocationCase{"posix_memalign",
                       [] {
                           void* p = nullptr;
                           if (::posix_memalign(&p, 64, 128) == 0) {
                               kept = p;
                           }
                           std::free(kept);
                       }},
        AllocationCase{"new", [] { kept = new long(1); delete static_cast<long*>(kept); }},
        AllocationCase{"newArray", [] { kept = new long[4]; delete[] static_cast<long*>(kept); }},
        AllocationCase{"alignedNew",
                       [] {
                           struct alignas(64) Line { char bytes[64]; };
                           kept = new Line;
                           delete static_cast<Line*>(kept);
                       }},
        AllocationCase{"nothrowNew",
                       [] { kept = new (std::nothrow) long(1); delete static_cast<long*>(kept); }},
        AllocationCase{"QList", [] { QList<int> list; list.append(1); sink = sink + list.size(); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AllocationCounter, SeesAnImageMadeInAFrame) {
    const long allocations = allocationsDuring([] {
        const QImage image(8, 8, QImage::Format_RGB32);
        sink = sink + image.width();
    });
    EXPECT_GE(allocations, 1);
}

}  // namespace
