// The tick runs without touching the heap, whatever happens in it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "sim/headless_game.h"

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
