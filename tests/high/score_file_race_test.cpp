// SPDX-License-Identifier: GPL-3.0-or-later
// Games in processes of their own saving into one table: at the same time, killed while they hold
// the lock, and hung while they hold it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "high/score_file_error.h"
#include "high/score_file_lock.h"
#include "high/score_file_ops.h"
#include "high/score_table.h"
#include "rank_loop_process.h"
#include "score_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int games = 4;
constexpr int scoresEach = 30;
constexpr int typingUs = 20000;  // the longest pause between a game's load and its save

struct Entry {
    std::string name;
    std::int32_t score;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.name << " " << e.score;
}

std::vector<Entry> entriesOf(const ScoreTable& table) {
    std::vector<Entry> entries;
    for (int slot = 1; slot <= 10; ++slot) {
        entries.push_back({table[slot].name(), table[slot].score});
    }
    return entries;
}

// The value after "key " in a program's output, or -1.
long long valueIn(const std::string& output, const std::string& key) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(key + " ", 0) == 0) {
            return std::stoll(line.substr(key.size() + 1));
        }
    }
    return -1;
}

using ScoreRace = ScoreDirTest;

// Game g offers 82 + 3g, then every 3 * games more, in an order of its own: all distinct, none
// equal to a default entry (all multiples of 3), some too low for the table.
TEST_F(ScoreRace, GamesSavingAtOnceKeepTheTenBestOfAllTheirEntries) {
    std::vector<std::unique_ptr<RankLoopProcess>> racers;
    ScoreTable sequential;
    sequential.createscores();
    for (int g = 0; g < games; ++g) {
        const std::string name = "Game" + std::to_string(g);
        const int first = 82 + 3 * g;
        racers.push_back(std::make_unique<RankLoopProcess>(std::vector<std::string>{
            "race", name, std::to_string(2026 + g), std::to_string(first),
            std::to_string(3 * games), std::to_string(scoresEach), std::to_string(typingUs)}));
        ASSERT_TRUE(racers.back()->started());
        for (int i = 0; i < scoresEach; ++i) {
            const std::int32_t score = first + 3 * games * i;
            if (sequential.qualifies(score)) {
                sequential.rankscore(name, score);
            }
        }
    }
    long long saves = 0;
    long long longestWaitUs = 0;
    for (auto& racer : racers) {
        EXPECT_EQ(racer->finish(), 0) << racer->output();
        saves += valueIn(racer->output(), "saved");
        longestWaitUs = std::max(longestWaitUs, valueIn(racer->output(), "longest wait"));
    }

    ScoreTable stored;
    stored.loadscores("veltrix");
    const std::vector<Entry> expected = entriesOf(sequential);
    const std::vector<Entry> got = entriesOf(stored);
    EXPECT_EQ(got, expected);
    const auto lost = std::count_if(expected.begin(), expected.end(), [&](const Entry& e) {
        return std::find(got.begin(), got.end(), e) == got.end();
    });
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"});
    EXPECT_LT(longestWaitUs, std::chrono::microseconds(ScoreFileLock::longestWait).count());
    std::cout << "[ race     ] " << games << " games of " << scoresEach << " scores: " << saves
              << " saves, " << lost << " of the ten best lost, longest wait for the lock "
              << static_cast<double>(longestWaitUs) / 1000.0 << " ms\n";
    RecordProperty("saves", static_cast<int>(saves));
    RecordProperty("lost", static_cast<int>(lost));
    RecordProperty("longestWaitUs", static_cast<int>(longestWaitUs));
}

// The real calls, counting how often the lock was asked for.
class LockCountingOps : public ScoreFileOps {
public:
    int tryLock(int fd) override {
        ++asked;
        return ScoreFileOps::tryLock(fd);
    }
    int asked = 0;
};

Bytes oldTable() {
    std::vector<Bytes> records;
    for (int i = 0; i < 10; ++i) {
        records.push_back(recordBytes("Old", 700 - 10 * i));
    }
    return concat(records);
}

class ScoreRaceKilledHolding : public ScoreDirTest, public ::testing::WithParamInterface<const char*> {};

// The lock goes with the process: the table is whole, and the next save has the lock at once.
TEST_P(ScoreRaceKilledHolding, LeavesTheTableWholeAndTheNextSaveGoesThroughAtOnce) {
    writeBytes("veltrix.score", oldTable());
    ScoreTable table;
    table.loadscores("veltrix");
    {
        RankLoopProcess holder({"hold", GetParam()});
        ASSERT_TRUE(holder.started());
        ASSERT_TRUE(holder.awaitLine("holding")) << holder.output();
        holder.kill();
        ASSERT_TRUE(holder.diedOfTheKill());
    }
    EXPECT_EQ(readBytes("veltrix.score"), oldTable());

    LockCountingOps ops;
    ScoreTable next(ops);
    next.loadscores("veltrix");
    next.rankIntoFile("veltrix", "Kim", 655);
    EXPECT_EQ(ops.asked, 1);
    EXPECT_EQ(next[6].name(), "Kim");
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(next));
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"});  // the killed save's new file went
}

INSTANTIATE_TEST_SUITE_P(Steps, ScoreRaceKilledHolding, ::testing::Values("read", "write", "rename"));

// The game never waits longer than its bound, and stores nothing when the wait runs out.
TEST_F(ScoreRace, ALockHeldByAHungGameIsReportedAsInUseAfterTheBound) {
    writeBytes("veltrix.score", oldTable());
    ScoreTable table;
    table.loadscores("veltrix");
    RankLoopProcess holder({"hold", "write"});
    ASSERT_TRUE(holder.started());
    ASSERT_TRUE(holder.awaitLine("holding")) << holder.output();

    const Clock::time_point start = Clock::now();
    bool ranked = false;
    try {
        table.rankIntoFile("veltrix", "Kim", 655, [&] { ranked = true; });
        ADD_FAILURE() << "no error";
    } catch (const ScoreFileError& e) {
        EXPECT_EQ(e.code(), ScoreFileError::fileInUse);
        EXPECT_STREQ(e.what(), "Score file in use");
    }
    const Clock::duration waited = Clock::now() - start;
    EXPECT_GE(waited, ScoreFileLock::longestWait);
    EXPECT_LT(waited, ScoreFileLock::longestWait + std::chrono::seconds(8));
    EXPECT_FALSE(ranked);
    EXPECT_EQ(tableBytes(table), oldTable());
    EXPECT_EQ(readBytes("veltrix.score"), oldTable());
    EXPECT_TRUE(holder.running());
}

}  // namespace
