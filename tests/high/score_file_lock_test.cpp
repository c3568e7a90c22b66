// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking an entry into a table's file as it is now: the lock on the file's folder, the table read
// again under it, what ends up in the file and in the table when another game saved meanwhile,
// and a lock the file system cannot give, a file that no longer loads, a save that fails.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "high/score_file_error.h"
#include "high/score_file_lock.h"
#include "high/score_file_ops.h"
#include "high/score_table.h"
#include "failing_ops.h"
#include "score_test_support.h"

namespace fs = std::filesystem;

namespace {

// Whether another game could take the lock on the folder right now.
bool lockIsFree(const char* folder = ".") {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// The real calls, recording the lock's steps and the reads and replacements around them; the
// folder's opening or the lock can be made to fail, the lock once for each error queued.
class LockRecordingOps : public ScoreFileOps {
public:
    std::vector<std::string> steps;
    int openFolderError = 0;
    std::vector<int> lockErrors;

    int openFolder(const std::string& dir) override {
        if (openFolderError != 0) {
            steps.push_back("folder " + dir + " refused");
            errno = openFolderError;
            return -1;
        }
        steps.push_back("open folder " + dir);
        folderFd_ = ScoreFileOps::openFolder(dir);
        return folderFd_;
    }
    int tryLock(int fd) override {
        if (!lockErrors.empty()) {
            steps.push_back("lock fails " + std::to_string(lockErrors.front()));
            errno = lockErrors.front();
            lockErrors.erase(lockErrors.begin());
            return -1;
        }
        steps.push_back(fd == folderFd_ ? "lock" : "lock another file");
        return ScoreFileOps::tryLock(fd);
    }
    int openExisting(const std::string& path, int flags) override {
        if ((flags & O_ACCMODE) == O_RDWR) {
            steps.push_back("read " + path);
        }
        return ScoreFileOps::openExisting(path, flags);
    }
    int rename(const std::string& from, const std::string& to) override {
        steps.push_back("replace " + to);
        return ScoreFileOps::rename(from, to);
    }
    int close(int fd) override {
        const int result = ScoreFileOps::close(fd);
        if (fd == folderFd_) {
            steps.push_back(lockIsFree() ? "close folder" : "close folder, the lock still taken");
            folderFd_ = -1;
        }
        return result;
    }

private:
    int folderFd_ = -1;
};

// Ten entries "Old" from 700 down to 610.
Bytes oldTable() {
    std::vector<Bytes> records;
    for (int i = 0; i < 10; ++i) {
        records.push_back(recordBytes("Old", 700 - 10 * i));
    }
    return concat(records);
}

std::vector<std::string> listOf(const ScoreTable& table) {
    std::vector<std::string> lines;
    for (int slot = 1; slot <= 10; ++slot) {
        lines.push_back(table[slot].name() + " " + std::to_string(table[slot].score));
    }
    return lines;
}

using RankIntoFile = ScoreDirTest;

TEST_F(RankIntoFile, LocksTheFolderReadsTheFileAgainSavesAndOnlyThenLetsGo) {
    writeBytes("veltrix.score", oldTable());
    LockRecordingOps ops;
    ScoreTable table(ops);
    table.loadscores("veltrix");
    ops.steps.clear();
    bool lockedWhenRanked = false;
    table.rankIntoFile("veltrix", "Kim", 655, [&] { lockedWhenRanked = !lockIsFree(); });

    EXPECT_EQ(ops.steps, (std::vector<std::string>{"open folder .", "lock", "read veltrix.score",
                                                   "replace veltrix.score", "close folder"}));
    EXPECT_TRUE(lockedWhenRanked);
    EXPECT_EQ(table[5].name(), "Old");
    EXPECT_EQ(table[6].name(), "Kim");
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
    EXPECT_TRUE(lockIsFree());
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"});  // no lock file beside it
}

// The save replaces the file a link points to, so that file's folder is the one to lock.
TEST_F(RankIntoFile, LocksTheFolderOfTheFileALinkPointsTo) {
    fs::create_directories("saves/old");
    writeBytes("saves/old/real.score", oldTable());
    fs::create_symlink("old/real.score", "saves/link.score");
    fs::create_symlink("saves/link.score", "veltrix.score");
    LockRecordingOps ops;
    ScoreTable table(ops);
    table.loadscores("veltrix");
    ops.steps.clear();
    table.rankIntoFile("veltrix", "Kim", 655);

    ASSERT_FALSE(ops.steps.empty());
    EXPECT_EQ(ops.steps.front(), "open folder saves/old");
    EXPECT_TRUE(fs::is_symlink("veltrix.score"));
    EXPECT_EQ(readBytes("saves/old/real.score"), tableBytes(table));
}

struct UnlockedCase {
    const char* label;
    int openFolderError;
    std::vector<int> lockErrors;
    std::vector<std::string> steps;
};

class RankIntoFileWithoutALock : public ScoreDirTest,
                                 public ::testing::WithParamInterface<UnlockedCase> {};

// A folder that cannot be opened or a file system that cannot lock is no reason to lose the
// entry: it is saved as it always was. An interrupted lock is only asked for again.
TEST_P(RankIntoFileWithoutALock, SavesAsWithoutOne) {
    const UnlockedCase& c = GetParam();
    writeBytes("veltrix.score", oldTable());
    LockRecordingOps ops;
    ops.openFolderError = c.openFolderError;
    ops.lockErrors = c.lockErrors;
    ScoreTable table(ops);
    table.loadscores("veltrix");
    ops.steps.clear();
    table.rankIntoFile("veltrix", "Kim", 655);

    EXPECT_EQ(ops.steps, c.steps);
    EXPECT_EQ(table[6].name(), "Kim");
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
    EXPECT_TRUE(lockIsFree());
}

INSTANTIATE_TEST_SUITE_P(
    Lacks, RankIntoFileWithoutALock,
    ::testing::Values(
        UnlockedCase{"folderUnreadable", EACCES, {},
                     {"folder . refused", "read veltrix.score", "replace veltrix.score"}},
        UnlockedCase{"noLocksOnANetworkDisk", 0, {ENOLCK},
                     {"open folder .", "lock fails " + std::to_string(ENOLCK), "close folder",
                      "read veltrix.score", "replace veltrix.score"}},
        UnlockedCase{"locksNotSupported", 0, {EOPNOTSUPP},
                     {"open folder .", "lock fails " + std::to_string(EOPNOTSUPP), "close folder",
                      "read veltrix.score", "replace veltrix.score"}},
        UnlockedCase{"interruptedThenLocked", 0, {EINTR},
                     {"open folder .", "lock fails " + std::to_string(EINTR), "lock",
                      "read veltrix.score", "replace veltrix.score", "close folder"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Two windows: A's dialog opened on the table, then B saved an entry, then A's player pressed
// Enter.
TEST_F(RankIntoFile, KeepsAnEntryAnotherGameSavedSinceTheTableWasLoaded) {
    ScoreTable a;
    a.loadscores("veltrix");
    ScoreTable b;
    b.loadscores("veltrix");
    b.rankIntoFile("veltrix", "Bea", 110);
    a.rankIntoFile("veltrix", "Al", 100);

    const std::vector<std::string> both{"aaa 117", "aaa 114", "aaa 111", "Bea 110", "aaa 108",
                                        "aaa 105", "aaa 102", "Al 100",  "aaa 99",  "aaa 96"};
    EXPECT_EQ(listOf(a), both);
    ScoreTable stored;
    stored.loadscores("veltrix");
    EXPECT_EQ(listOf(stored), both);
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(a));
}

TEST_F(RankIntoFile, DropsAnEntryThatNoLongerEarnsAPlace) {
    ScoreTable a;
    a.loadscores("veltrix");
    ASSERT_TRUE(a.qualifies(100));
    writeBytes("veltrix.score", oldTable());  // another game filled the table meanwhile
    a.rankIntoFile("veltrix", "Al", 100);

    EXPECT_EQ(readBytes("veltrix.score"), oldTable());
    EXPECT_EQ(tableBytes(a), oldTable());
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_NE(a[slot].name(), "Al") << "slot " << slot;
    }
}

struct UnchangedCase {
    const char* label;
    bool withFile;
    std::function<void(ScoreTable&)> load;  // what the table went through before the entry
};

class RankIntoAnUnchangedFile : public ScoreDirTest,
                                public ::testing::WithParamInterface<UnchangedCase> {};

// Bytes past a name's length are written as they lie in memory; reading the file again must not
// change what they are when nobody else saved.
TEST_P(RankIntoAnUnchangedFile, WritesByteForByteWhatRankingTheLoadedTableWrote) {
    const UnchangedCase& c = GetParam();
    // Names with bytes past their length, in the file or in memory from the other table.
    std::vector<Bytes> records;
    for (int i = 0; i < 10; ++i) {
        records.push_back(recordBytes("Olivia" + std::to_string(i % 2), 300 - 7 * i, 1 + i % 5));
    }
    const Bytes file = concat(records);
    writeBytes("nonstop.score", file);
    const auto fileAsLoaded = [&] {
        fs::remove("veltrix.score");
        if (c.withFile) {
            writeBytes("veltrix.score", file);
        }
    };

    fileAsLoaded();
    ScoreTable oldOrder;
    c.load(oldOrder);
    oldOrder.rankscore("Kim", 200);
    oldOrder.savescores("veltrix");
    const Bytes expected = readBytes("veltrix.score");

    fileAsLoaded();
    ScoreTable newOrder;
    c.load(newOrder);
    newOrder.rankIntoFile("veltrix", "Kim", 200);

    EXPECT_EQ(readBytes("veltrix.score"), expected);
    EXPECT_EQ(tableBytes(newOrder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RankIntoAnUnchangedFile,
    ::testing::Values(
        UnchangedCase{"FromItsFile", true, [](ScoreTable& t) { t.loadscores("veltrix"); }},
        UnchangedCase{"WithoutAFileAfterTheOtherTable", false,
                      [](ScoreTable& t) {
                          t.createscores();
                          t.loadscores("nonstop");
                          t.loadscores("veltrix");
                      }}),
    [](const auto& info) { return std::string(info.param.label); });

struct ReloadCase {
    const char* label;
    int code;
    const char* text;
};

class RankIntoAFileThatNoLongerLoads : public ScoreDirTest,
                                       public ::testing::WithParamInterface<ReloadCase> {};

// The table was loaded from no file; since then a file has appeared that cannot be read: cut
// short, or one the player may not write.
TEST_P(RankIntoAFileThatNoLongerLoads, RaisesTheLoadsErrorAndStoresNothing) {
    const ReloadCase& c = GetParam();
    const bool refused = c.code == ScoreFileError::accessDenied;
    FailingOps ops(refused ? Step::reopen : Step::none, EACCES);
    ScoreTable table(ops);
    table.loadscores("veltrix");
    table.rankscore("Pat", 50);  // slot 11 keeps something of its own
    const Bytes old = oldTable();
    const Bytes damaged = refused ? old : Bytes(old.begin(), old.begin() + 30);
    writeBytes("veltrix.score", damaged);
    ScoreTable before(table);

    bool ranked = false;
    try {
        table.rankIntoFile("veltrix", "Kim", 200, [&] { ranked = true; });
        ADD_FAILURE() << "no error";
    } catch (const ScoreFileError& e) {
        EXPECT_EQ(e.code(), c.code);
        EXPECT_STREQ(e.what(), c.text);
    }
    EXPECT_FALSE(ranked);
    EXPECT_EQ(tableBytes(table), tableBytes(before));
    EXPECT_EQ(table[11].name(), before[11].name());
    EXPECT_EQ(table[11].score, before[11].score);
    EXPECT_EQ(readBytes("veltrix.score"), damaged);
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"});
    EXPECT_TRUE(lockIsFree());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RankIntoAFileThatNoLongerLoads,
    ::testing::Values(ReloadCase{"cutShort", 100, "Read beyond end of file"},
                      ReloadCase{"notWritable", 5, "File access denied"}),
    [](const auto& info) { return std::string(info.param.label); });

// As a failed save always was: the entry is ranked into the table, the file stays as it was.
TEST_F(RankIntoFile, AFailedSaveLetsGoOfTheLockToo) {
    writeBytes("veltrix.score", oldTable());
    FailingOps ops(Step::rename, EACCES);
    ScoreTable table(ops);
    table.loadscores("veltrix");
    bool ranked = false;
    try {
        table.rankIntoFile("veltrix", "Kim", 655, [&] { ranked = true; });
        ADD_FAILURE() << "no error";
    } catch (const ScoreFileError& e) {
        EXPECT_EQ(e.code(), ScoreFileError::accessDenied);
    }
    EXPECT_TRUE(ranked);
    EXPECT_EQ(table[6].name(), "Kim");
    EXPECT_EQ(readBytes("veltrix.score"), oldTable());
    EXPECT_TRUE(lockIsFree());
}

// Only an entry's save locks: viewing a table, the game over's check and a plain save do not,
// and go ahead while another game holds the lock.
TEST_F(RankIntoFile, ViewingAndTheGameOversCheckTakeNoLock) {
    writeBytes("veltrix.score", oldTable());
    const int holder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    LockRecordingOps ops;
    ScoreTable table(ops);
    table.loadscores("veltrix");
    EXPECT_TRUE(table.qualifies(700));
    EXPECT_FALSE(table.qualifies(610));
    table.savescores("veltrix");
    ::close(holder);

    EXPECT_EQ(ops.steps, (std::vector<std::string>{"read veltrix.score", "replace veltrix.score"}));
}

// One try does not wait: while another game holds the folder it answers at once, and the same
// lock is asked for again once that game lets go; the folder stays open in between.
TEST_F(RankIntoFile, ATryThatDoesNotWait) {
    writeBytes("veltrix.score", oldTable());
    const int holder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    LockRecordingOps ops;
    ScoreTable table(ops);
    table.loadscores("veltrix");
    ops.steps.clear();
    ScoreFileLock lock(ops, "veltrix.score");
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(lock.tryTake());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_FALSE(lock.held());
    ::close(holder);
    EXPECT_TRUE(lock.tryTake());
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(lockIsFree());
    table.rankIntoFile(lock, "veltrix", "Kim", 655);
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));

    // Each try asks once; the folder is still open, and locked, while the lock lives.
    EXPECT_EQ(ops.steps, (std::vector<std::string>{"open folder .", "lock", "lock",
                                                   "read veltrix.score", "replace veltrix.score"}));
}

// Where nothing can be locked, a try holds nothing and the save goes ahead.
TEST_F(RankIntoFile, ATryWhereTheFolderCannotBeOpenedHoldsNothing) {
    LockRecordingOps ops;
    ops.openFolderError = EACCES;
    ScoreFileLock lock(ops, "veltrix.score");
    EXPECT_TRUE(lock.tryTake());
    EXPECT_FALSE(lock.held());
}

}  // namespace
