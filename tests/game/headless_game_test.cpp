// SPDX-License-Identifier: GPL-3.0-or-later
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
    EXPECT_EQ(game.summary().bestScore, std::max(best, game.state().score));
    EXPECT_GE(game.summary().highestLevel, 1);
    EXPECT_GT(game.state().lives, 0);  // a game is always in progress
}

// Best score and highest level speak of the same games: the one still running counts in both,
// whether or not others ended before it.
TEST(HeadlessGameTest, SummaryCountsTheRunningGameInBestScoreAndHighestLevel) {
    const struct { std::uint64_t seed; std::int64_t ticks; } runs[] = {{1, 1000}, {3, 20000}, {5, 1}};
    for (const auto& run : runs) {
        HeadlessGame game(run.seed);
        std::int32_t endedBest = 0;
        std::int32_t endedLevel = 0;
        game.play(run.ticks, [&](std::int32_t score, std::int32_t level, std::int64_t) {
            endedBest = std::max(endedBest, score);
            endedLevel = std::max(endedLevel, level);
        });
        const HeadlessSummary summary = game.summary();
        SCOPED_TRACE(testing::Message() << "seed " << run.seed << ", " << run.ticks << " ticks");
        EXPECT_EQ(summary.bestScore, std::max(endedBest, game.state().score));
        EXPECT_EQ(summary.highestLevel, std::max(endedLevel, game.state().level));
        // A level above 1 takes more than 50 points in one game: that game's score shows.
        if (summary.highestLevel > 1) {
            EXPECT_GT(summary.bestScore, 50);
        }
    }
}
