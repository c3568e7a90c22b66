// SPDX-License-Identifier: GPL-3.0-or-later
// Faults at the seam's calls that the failing-step tests leave out: the leftover scan's listing and
// process probe, and a close that fails after the step that stopped the save or the load.
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "high/score_file.h"
#include "high/score_file_error.h"
#include "high/score_file_ops.h"
#include "high/score_table.h"
#include "score_test_support.h"

namespace {

// A process id that no process holds any more: a child that has come and gone.
pid_t deadPid() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// The real calls, with the folder's listing and the answers about processes made up.
class ScanOps : public ScoreFileOps {
public:
    int listError = 0;
    std::vector<std::pair<pid_t, int>> probeAnswers;  // errno for a pid, 0 for one that is there
    std::vector<std::string> removed;

    int listFolder(const std::string& dir, std::vector<std::string>& names) override {
        if (listError != 0) {
            errno = listError;
            return -1;
        }
        return ScoreFileOps::listFolder(dir, names);
    }
    int probeProcess(pid_t pid) override {
        for (const auto& [answered, err] : probeAnswers) {
            if (answered == pid) {
                errno = err;
                return err == 0 ? 0 : -1;
            }
        }
        return ScoreFileOps::probeProcess(pid);
    }
    int remove(const std::string& path) override {
        if (path != newFilePath("veltrix.score", ::getpid())) {
            removed.push_back(path);
        }
        return ScoreFileOps::remove(path);
    }
};

ScoreTable kimsTable(ScoreFileOps& ops) {
    ScoreTable table(ops);
    table.createscores();
    table.rankscore("Kim", 100);
    return table;
}

struct ScanCase {
    const char* label;
    int listError;
    int deadAnswer;     // what the probe says of the dead game (-1: the real answer)
    int runningAnswer;  // and of the running one
    bool deadRemoved;
    bool runningRemoved;
};

class LeftoverScan : public ScoreDirTest, public ::testing::WithParamInterface<ScanCase> {};

// The new files beside the table go only when the probe says their game is gone; a folder that
// cannot be listed leaves them all, and the table is saved either way.
TEST_P(LeftoverScan, RemovesWhatTheProbeSaysIsGoneAndNeverFailsTheSave) {
    const ScanCase& c = GetParam();
    const pid_t dead = deadPid();
    const pid_t running = ::getppid();
    const std::string deadFile = newFilePath("veltrix.score", dead);
    const std::string runningFile = newFilePath("veltrix.score", running);
    writeBytes(deadFile, Bytes(50, 1));
    writeBytes(runningFile, Bytes(50, 1));
    ScanOps ops;
    ops.listError = c.listError;
    if (c.deadAnswer >= 0) {
        ops.probeAnswers.emplace_back(dead, c.deadAnswer);
    }
    if (c.runningAnswer >= 0) {
        ops.probeAnswers.emplace_back(running, c.runningAnswer);
    }
    ScoreTable table = kimsTable(ops);
    table.savescores("veltrix");

    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
    std::vector<std::string> expectedRemoved;
    if (c.deadRemoved) {
        expectedRemoved.push_back(deadFile);
    }
    if (c.runningRemoved) {
        expectedRemoved.push_back(runningFile);
    }
    std::sort(ops.removed.begin(), ops.removed.end());
    std::sort(expectedRemoved.begin(), expectedRemoved.end());
    EXPECT_EQ(ops.removed, expectedRemoved);
    const std::vector<std::string> entries = dirEntries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), deadFile), c.deadRemoved ? 0 : 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), runningFile), c.runningRemoved ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LeftoverScan,
    ::testing::Values(ScanCase{"realAnswers", 0, -1, -1, true, false},
                      ScanCase{"folderUnlisted", EIO, -1, -1, false, false},
                      ScanCase{"noDescriptorLeft", EMFILE, -1, -1, false, false},
                      // A game of another user may not be signalled: it is still there.
                      ScanCase{"deadOneNotOurs", 0, EPERM, -1, false, false},
                      ScanCase{"probeFails", 0, EINVAL, -1, false, false},
                      ScanCase{"runningOneGoneSinceItsSave", 0, -1, ESRCH, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// A read or a write that fails, and every close after it failing with an error of its own.
class CloseAfterFaultOps : public ScoreFileOps {
public:
    bool failReads = false;
    bool failWrites = false;

    ssize_t read(int fd, void* buf, std::size_t count) override {
        if (failReads) {
            faulted_ = true;
            errno = EIO;
            return -1;
        }
        return ScoreFileOps::read(fd, buf, count);
    }
    ssize_t write(int fd, const void* buf, std::size_t count) override {
        if (failWrites) {
            faulted_ = true;
            errno = ENOSPC;
            return -1;
        }
        return ScoreFileOps::write(fd, buf, count);
    }
    int close(int fd) override {
        const int result = ScoreFileOps::close(fd);
        if (faulted_) {
            errno = EBADF;
            return -1;
        }
        return result;
    }

private:
    bool faulted_ = false;
};

using StepErrors = ScoreDirTest;

TEST_F(StepErrors, AreReportedAndNotTheErrorOfTheCloseAfterThem) {
    writeBytes("veltrix.score", Bytes(120, 7));
    CloseAfterFaultOps ops;
    ScoreTable table = kimsTable(ops);
    ops.failWrites = true;
    EXPECT_TRUE(saveFails(table, "veltrix", 101, "Disk full"));
    ops.failWrites = false;
    ops.failReads = true;
    try {
        table.loadscores("veltrix");
        ADD_FAILURE() << "the load went through";
    } catch (const ScoreFileError& e) {
        EXPECT_EQ(e.code(), ScoreFileError::systemErrorCode(EIO));
        EXPECT_STREQ(e.what(), "I/O error 5");
    }
    EXPECT_EQ(readBytes("veltrix.score"), Bytes(120, 7));
}

}  // namespace
