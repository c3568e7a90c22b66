// SPDX-License-Identifier: GPL-3.0-or-later
// What a save keeps of the file it replaces: its permission bits, a symbolic link in the
// table's place, the rename's place in the directory; and what it tidies: new files of saves
// that were killed before their rename.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "high/score_file.h"
#include "high/score_file_error.h"
#include "high/score_table.h"
#include "failing_ops.h"
#include "score_test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string absoluteTarget = "<absolute>";

ScoreTable kimsTable() {
    ScoreTable table;
    table.createscores();
    table.rankscore("Kim", 100);
    return table;
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

class ScoreSaveKeepsMode : public ScoreDirTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(ScoreSaveKeepsMode, OfTheReplacedFile) {
    const mode_t oldUmask = ::umask(022);
    writeBytes("veltrix.score", recordBytes("Old", 1));
    ASSERT_EQ(::chmod("veltrix.score", GetParam()), 0);
    ScoreTable table = kimsTable();
    table.savescores("veltrix");
    ::umask(oldUmask);

    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
    EXPECT_EQ(modeOf("veltrix.score") & 07777, GetParam());
}

// None of them is what a new file gets under the umask 022 (0644).
INSTANTIATE_TEST_SUITE_P(Modes, ScoreSaveKeepsMode, ::testing::Values(0600, 0640, 0664, 0666, 0604));

using ScoreSaveNewFile = ScoreDirTest;

TEST_F(ScoreSaveNewFile, GetsTheUsualModeLessTheUmask) {
    const mode_t oldUmask = ::umask(027);
    ScoreTable table = kimsTable();
    table.savescores("veltrix");
    ::umask(oldUmask);
    EXPECT_EQ(modeOf("veltrix.score") & 07777, 0640u);
}

struct LinkCase {
    const char* label;
    // Link name and what it says; absoluteTarget stands for the file's absolute path.
    std::vector<std::pair<std::string, std::string>> links;
    std::string file;  // where the table ends up
};

class ScoreSaveThroughLink : public ScoreDirTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ScoreSaveThroughLink, KeepsTheLinkAndWritesItsTarget) {
    const LinkCase& c = GetParam();
    fs::create_directory("tables");
    for (const auto& [link, target] : c.links) {
        fs::create_symlink(target == absoluteTarget ? (scratch_.path() / c.file).string() : target, link);
    }
    const bool existed = c.file != "tables/gone.score";
    if (existed) {
        writeBytes(c.file, recordBytes("Old", 1));
        ASSERT_EQ(::chmod(c.file.c_str(), 0600), 0);
    }

    ScoreTable table = kimsTable();
    table.savescores("veltrix");

    for (const auto& [link, target] : c.links) {
        EXPECT_TRUE(S_ISLNK(modeOf(link))) << link << " is still a link";
    }
    EXPECT_TRUE(S_ISREG(modeOf(c.file)));
    EXPECT_EQ(readBytes(c.file), tableBytes(table));
    if (existed) {
        EXPECT_EQ(modeOf(c.file) & 07777, 0600u);
    }
    // No new file is left in either folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos) << entry.path();
    }

    ScoreTable loaded;
    loaded.loadscores("veltrix");
    EXPECT_EQ(loaded[7].name(), "Kim");
}

INSTANTIATE_TEST_SUITE_P(
    Links, ScoreSaveThroughLink,
    ::testing::Values(
        LinkCase{"relative", {{"veltrix.score", "tables/real.score"}}, "tables/real.score"},
        LinkCase{"absolute", {{"veltrix.score", absoluteTarget}}, "tables/real.score"},
        // A relative link in another folder is read from that folder.
        LinkCase{"chain",
                 {{"veltrix.score", "tables/middle.score"}, {"tables/middle.score", "real.score"}},
                 "tables/real.score"},
        LinkCase{"dangling", {{"veltrix.score", "tables/gone.score"}}, "tables/gone.score"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScoreSaveNewFile, ALinkToItselfIsReportedAndLeftAsItIs) {
    fs::create_symlink("veltrix.score", "veltrix.score");
    ScoreTable table = kimsTable();
    EXPECT_TRUE(saveFails(table, "veltrix", ScoreFileError::systemErrorCode(ELOOP), "I/O error 40"));
    EXPECT_TRUE(S_ISLNK(modeOf("veltrix.score")));
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"});
}

// The rename is done and cannot be taken back, but the player hears that it may not last.
TEST_F(ScoreSaveNewFile, AFolderThatCannotBeFlushedIsReportedAfterTheRename) {
    writeBytes("veltrix.score", recordBytes("Old", 1));
    FailingOps ops(Step::syncDirectory, EIO);
    ScoreTable table(ops);
    table.createscores();
    EXPECT_TRUE(saveFails(table, "veltrix", ScoreFileError::systemErrorCode(EIO), "I/O error 5"));
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
    EXPECT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"});
}

TEST_F(ScoreSaveNewFile, AFolderThatKeepsItsRenamesItsOwnWayIsNoFault) {
    FailingOps ops(Step::syncDirectory, EINVAL);
    ScoreTable table(ops);
    table.createscores();
    table.savescores("veltrix");
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
}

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

TEST_F(ScoreSaveNewFile, RemovesNewFilesOfKilledSavesButNotOfRunningGames) {
    const std::string dead = newFilePath("veltrix.score", deadPid());
    const std::string running = newFilePath("veltrix.score", ::getppid());
    const std::string otherTable = newFilePath("nonstop.score", deadPid());
    for (const std::string& name : {dead, running, otherTable}) {
        writeBytes(name, Bytes(50, 1));
    }
    writeBytes("veltrix.score.new-12x", Bytes(3, 1));  // not a name a save makes

    ScoreTable table = kimsTable();
    table.savescores("veltrix");

    std::vector<std::string> expected{"veltrix.score", running, otherTable, "veltrix.score.new-12x"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dirEntries(), expected);
}

}  // namespace
