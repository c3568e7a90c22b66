// SPDX-License-Identifier: GPL-3.0-or-later
// A table in a folder that takes no new file is rewritten where it lies; a rewrite that fails
// halfway puts the old bytes back, and only a refusing folder leads to a rewrite at all.
#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "high/score_file_error.h"
#include "high/score_table.h"
#include "failing_ops.h"
#include "score_test_support.h"

namespace {

// A table with one new entry, as a save after a game writes it.
ScoreTable kimsTable(ScoreFileOps& ops) {
    // The table takes the given ops, so a FailingOps can fail a chosen step of the save.
    ScoreTable table(ops);
    table.createscores();
    table.rankscore("Kim", 100);
    return table;
}

// The old files are one record plus filler: fullOld is 120 bytes, exactly a table; longOld is 127
// bytes, 7 past a table; shortOld is 30 bytes, shorter than one.
Bytes fullOld() { return concat({recordBytes("Old", 777), Bytes(108, 0x5A)}); }
Bytes longOld() { return concat({fullOld(), Bytes(7, 0x33)}); }
Bytes shortOld() { return concat({recordBytes("Old", 777), Bytes(18, 0x5A)}); }

struct OldFileCase {
    const char* label;
    Bytes (*old)();
};

class ScoreRewriteInPlace : public ScoreDirTest, public ::testing::WithParamInterface<OldFileCase> {};

TEST_P(ScoreRewriteInPlace, LeavesExactlyTheNewTableInTheSameFile) {
    writeBytes("veltrix.score", GetParam().old());
    // An unusual mode is set so the test can show that the rewrite keeps it.
    ASSERT_EQ(::chmod("veltrix.score", 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat("veltrix.score", &before), 0);

    // No step fails, but the folder refuses new files, which leaves only the rewrite of the
    // existing file.
    FailingOps ops(Step::none, 0, /*refuseNewFiles=*/true);
    ScoreTable table = kimsTable(ops);
    table.savescores("veltrix");

    // Whatever the old length, 127 or 30 bytes, the file ends up holding just the 120 new bytes.
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(table));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"veltrix.score"}));
    struct stat after {};
    ASSERT_EQ(::stat("veltrix.score", &after), 0);
    // An unchanged inode shows the same file was written over, not replaced by a renamed one.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a new one";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(
    OldFiles, ScoreRewriteInPlace,
    ::testing::Values(OldFileCase{"fullTable", fullOld}, OldFileCase{"longerThanATable", longOld},
                      OldFileCase{"shortAndDamaged", shortOld}),
    [](const auto& info) { return std::string(info.param.label); });

struct InPlaceFaultCase {
    const char* label;
    Bytes (*old)();
    Step step;
    int err;
    int code;
    const char* text;
};

class ScoreRewriteInPlaceFault : public ScoreDirTest,
                                 public ::testing::WithParamInterface<InPlaceFaultCase> {};

// Each case fails one step of the rewrite with the given errno while the folder refuses new files.
TEST_P(ScoreRewriteInPlaceFault, PutsTheOldBytesBackAndRaisesTheError) {
    const InPlaceFaultCase& c = GetParam();
    writeBytes("veltrix.score", c.old());
    FailingOps ops(c.step, c.err, /*refuseNewFiles=*/true);
    ScoreTable table = kimsTable(ops);
    EXPECT_TRUE(saveFails(table, "veltrix", c.code, c.text));
    // The whole old file comes back, including the 7 trailing bytes of longOld and the short
    // length of shortOld.
    EXPECT_EQ(readBytes("veltrix.score"), c.old());
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"veltrix.score"}));
}

// In "writeTakesNothing" the errno is 0, yet the save reports code 101, Disk full.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScoreRewriteInPlaceFault,
    ::testing::Values(
        InPlaceFaultCase{"reopenRefused", longOld, Step::reopen, EACCES, 5, "File access denied"},
        InPlaceFaultCase{"readDeviceError", longOld, Step::read, EIO, 1005, "I/O error 5"},
        InPlaceFaultCase{"seekDeviceError", longOld, Step::seek, EIO, 1005, "I/O error 5"},
        InPlaceFaultCase{"writeNoRoomHalfway", longOld, Step::write, ENOSPC, 101, "Disk full"},
        InPlaceFaultCase{"writeTakesNothing", fullOld, Step::write, 0, 101, "Disk full"},
        InPlaceFaultCase{"writeHalfwayOverAShortFile", shortOld, Step::write, EIO, 1005, "I/O error 5"},
        InPlaceFaultCase{"flushDeviceError", fullOld, Step::flush, EIO, 1005, "I/O error 5"},
        InPlaceFaultCase{"flushOverAShortFile", shortOld, Step::flush, EDQUOT, 101, "Disk full"}),
    [](const auto& info) { return std::string(info.param.label); });

using ScoreRewriteDecision = ScoreDirTest;

// The new table is already there; only the bytes beyond it could not be cut off.
TEST_F(ScoreRewriteDecision, ACutThatFailsLeavesTheNewTableFirstAndRaisesTheError) {
    // The cut comes after the new table is written, so the file is left as 120 new bytes followed
    // by the 7 old trailing ones.
    writeBytes("veltrix.score", longOld());
    FailingOps ops(Step::truncate, EIO, /*refuseNewFiles=*/true);
    ScoreTable table = kimsTable(ops);
    EXPECT_THROW(table.savescores("veltrix"), ScoreFileError);
    // The 7 trailing bytes of 0x33 survive past the new table.
    EXPECT_EQ(readBytes("veltrix.score"), concat({tableBytes(table), Bytes(7, 0x33)}));
}

// With no old file there is nothing to rewrite, so the refusal fails the save with code 5 and
// nothing is created.
TEST_F(ScoreRewriteDecision, WithoutAnOldFileARefusingFolderFailsTheSave) {
    FailingOps ops(Step::none, 0, /*refuseNewFiles=*/true);
    ScoreTable table = kimsTable(ops);
    EXPECT_TRUE(saveFails(table, "veltrix", 5, "File access denied"));
    EXPECT_EQ(dirEntries(), std::vector<std::string>{});
}

// A full disk refusing the new file is no reason to touch the old one.
TEST_F(ScoreRewriteDecision, OtherRefusalsOfTheNewFileLeaveTheOldOneAlone) {
    // Each errno fails only the create step, without the refusing-folder flag. Every save throws,
    // and the old file must stay byte for byte.
    for (const int err : {ENOSPC, EMFILE, EROFS, EDQUOT}) {
        // The old file is written again on each pass, so every errno starts from the same 120
        // bytes.
        writeBytes("veltrix.score", fullOld());
        FailingOps ops(Step::create, err);
        ScoreTable table = kimsTable(ops);
        EXPECT_THROW(table.savescores("veltrix"), ScoreFileError) << "errno " << err;
        EXPECT_EQ(readBytes("veltrix.score"), fullOld()) << "errno " << err;
    }
}

}  // namespace
