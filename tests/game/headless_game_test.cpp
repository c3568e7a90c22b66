// The headless game repeats itself from a seed and plays whole games.
#include <gtest/gtest.h>

#include <vector>

#include "sim/headless_game.h"

namespace {
std::vector<std::int32_t> finalScores(std::uint64_t seed, std::int64_t ticks) {
    HeadlessGame game(seed);
    std::vector<std::int32_t> scores;
    game.play(ticks, [&](std::int32_t score, std::int32_t, std::int64_t) { scores.push_back(score); });
    return scores;
}
}  // namespace

TEST(HeadlessGameTest, ASeedReplaysTheSameGames) {
    const auto first = finalScores(7, 20000);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, finalScores(7, 20000));
}

TEST(HeadlessGameTest, SummaryCountsTicksGamesAndTheBest) {
    HeadlessGame game(3);
    std::int32_t best = 0;
    long games = 0;
    game.play(20000, [&](std::int32_t score, std::int32_t, std::int64_t) {
        best = std::max(best, score);
        ++games;
    });
    EXPECT_EQ(game.summary().ticks, 20000);
    EXPECT_EQ(game.summary().games, games);
    EXPECT_EQ(game.summary().bestScore, best);
    EXPECT_GE(game.summary().highestLevel, 1);
    EXPECT_GT(game.state().lives, 0);  // a game is always in progress
}
