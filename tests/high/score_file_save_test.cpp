// SPDX-License-Identifier: GPL-3.0-or-later
// A save replaces the table's file only when the new one is safely on disk: every failing
// step leaves the old file exactly as it was and reports the right error.
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "high/score_file_error.h"
#include "high/score_file_ops.h"
#include "high/score_table.h"
#include "failing_ops.h"
#include "score_test_support.h"

namespace {

struct FaultCase {
    const char* label;
    Step step;
    int err;
    int code;
    const char* text;
};

// One "Old" record followed by 108 filler bytes; an overwrite in place that stopped partway, or a
// truncation, would change some of these bytes, so comparing the whole file catches it.
Bytes oldTable() {
    return concat({recordBytes("Old", 777), Bytes(108, 0x5A)});
}

class ScoreSaveFault : public ScoreDirTest, public ::testing::WithParamInterface<FaultCase> {};

// The table is named only by the failing save itself, so scorefile() still reporting "veltrix"
// shows the name is kept even when the save throws; the single directory entry shows no new file
// is left beside the old one.
TEST_P(ScoreSaveFault, LeavesTheOldFileAndRaisesTheError) {
    const FaultCase& c = GetParam();
    writeBytes("veltrix.score", oldTable());
    FailingOps ops(c.step, c.err);
    ScoreTable table(ops);
    table.createscores();
    table.rankscore("Kim", 100);

    EXPECT_TRUE(saveFails(table, "veltrix", c.code, c.text));
    EXPECT_EQ(readBytes("veltrix.score"), oldTable());
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"veltrix.score"}));
    EXPECT_EQ(table.scorefile(), "veltrix");
}

// Errors without a code of their own come out as 1000 plus errno with the text "I/O error" and the
// errno: EIO (5) gives 1005, EBUSY (16) gives 1016. A write that takes nothing (err 0) counts as a
// full disk, like ENOSPC and EDQUOT.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScoreSaveFault,
    ::testing::Values(
        FaultCase{"oldFileRefused", Step::probe, EACCES, 5, "File access denied"},
        // Only a refusing directory sends the save to a rewrite in place; not a read-only disk.
        FaultCase{"createOnReadOnlyDisk", Step::create, EROFS, 5, "File access denied"},
        FaultCase{"createNoDescriptors", Step::create, EMFILE, 4, "Too many open files"},
        FaultCase{"createNoRoom", Step::create, ENOSPC, 101, "Disk full"},
        FaultCase{"modeRefused", Step::mode, EPERM, 5, "File access denied"},
        FaultCase{"writeNoRoom", Step::write, ENOSPC, 101, "Disk full"},
        FaultCase{"writeOverQuota", Step::write, EDQUOT, 101, "Disk full"},
        FaultCase{"writeTakesNothing", Step::write, 0, 101, "Disk full"},
        FaultCase{"writeDeviceError", Step::write, EIO, 1005, "I/O error 5"},
        FaultCase{"flushNoRoom", Step::flush, ENOSPC, 101, "Disk full"},
        FaultCase{"flushDeviceError", Step::flush, EIO, 1005, "I/O error 5"},
        FaultCase{"closeOverQuota", Step::close, EDQUOT, 101, "Disk full"},
        FaultCase{"closeDeviceError", Step::close, EIO, 1005, "I/O error 5"},
        FaultCase{"renameRefused", Step::rename, EACCES, 5, "File access denied"},
        FaultCase{"renameBusy", Step::rename, EBUSY, 1016, "I/O error 16"}),
    [](const auto& info) { return std::string(info.param.label); });

// Records the order of the steps, and answers reads and writes a few bytes at a time.
class StepRecordingOps : public ScoreFileOps {
public:
    // A run of consecutive writes is recorded as one "write", so the list shows the order of
    // steps, not how many short writes there were.
    std::vector<std::string> steps;

    int createNew(const std::string& path) override {
        steps.push_back("create " + path);
        return ScoreFileOps::createNew(path);
    }
    // The first read fails with EINTR and later ones return at most 5 bytes, so a loader passes
    // only if it retries after an interruption and loops over short reads.
    ssize_t read(int fd, void* buf, std::size_t count) override {
        if (!interrupted_) {
            interrupted_ = true;
            errno = EINTR;
            return -1;
        }
        return ScoreFileOps::read(fd, buf, std::min<std::size_t>(count, 5));
    }
    // At most 5 bytes per call, so the save has to loop until the whole buffer is written.
    ssize_t write(int fd, const void* buf, std::size_t count) override {
        if (steps.empty() || steps.back() != "write") {
            steps.push_back("write");
        }
        return ScoreFileOps::write(fd, buf, std::min<std::size_t>(count, 5));
    }
    int flush(int fd) override {
        steps.push_back("flush");
        return ScoreFileOps::flush(fd);
    }
    int close(int fd) override {
        steps.push_back("close");
        return ScoreFileOps::close(fd);
    }
    int rename(const std::string& from, const std::string& to) override {
        steps.push_back("rename " + from + " " + to);
        return ScoreFileOps::rename(from, to);
    }
    int syncDirectory(const std::string& dir) override {
        steps.push_back("sync directory " + dir);
        return ScoreFileOps::syncDirectory(dir);
    }

private:
    // Set by the first read and never cleared, so one EINTR is given over the object's whole life,
    // shared by the save and the later load through the same ops.
    bool interrupted_ = false;
};

using ScoreSave = ScoreDirTest;

// The old file is 121 bytes, one more than a table, so matching a reference saved into no file
// shows the save replaced the file and did not write over it in place.
TEST_F(ScoreSave, WritesANewFileBesideTheOldOneAndRenamesItOnceFlushedThenFlushesTheFolder) {
    writeBytes("nonstop.score", concat({oldTable(), Bytes{0x01}}));  // 121 bytes
    StepRecordingOps ops;
    ScoreTable table(ops);
    table.createscores();
    table.rankscore("Kim", 100);
    table.savescores("nonstop");

    ScoreTable reference;
    reference.createscores();
    reference.rankscore("Kim", 100);
    reference.savescores("reference");
    EXPECT_EQ(readBytes("nonstop.score"), readBytes("reference.score"));
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"nonstop.score", "reference.score"}));

    // The probe of the old file closes it first; then the new file's own steps follow, and the
    // directory is flushed once the rename is done.
    ASSERT_EQ(ops.steps.size(), 7u);
    // steps[0] is the close that ends the probe of the old file, so the create is always second.
    const std::string& create = ops.steps[1];
    ASSERT_EQ(create.rfind("create nonstop.score.", 0), 0u) << create;
    // The new file's name is what follows "create ", and the expected rename below is built from
    // it.
    const std::string temp = create.substr(std::string("create ").size());
    EXPECT_EQ(temp.find('/'), std::string::npos) << "the new file must lie beside the old one";
    EXPECT_EQ(ops.steps, (std::vector<std::string>{"close", create, "write", "flush", "close",
                                                   "rename " + temp + " nonstop.score",
                                                   "sync directory ."}));

    // Reading back through the same a-few-bytes-at-a-time calls gives the table again.
    ScoreTable loaded(ops);
    // Loading through the same ops reads in chunks of at most 5 bytes.
    loaded.loadscores("nonstop");
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(loaded[slot].name(), reference[slot].name()) << "slot " << slot;
        EXPECT_EQ(loaded[slot].score, reference[slot].score) << "slot " << slot;
    }
}

// Faults come from real file-system conditions that prepare sets up in the scratch folder, not
// from injected calls; table is the name the ".score" suffix is added to.
struct RealFaultCase {
    const char* label;
    std::string table;
    void (*prepare)();
    int code;
    const char* text;
};

class ScoreSaveRealFault : public ScoreDirTest, public ::testing::WithParamInterface<RealFaultCase> {};

TEST_P(ScoreSaveRealFault, RaisesTheErrorAndLeavesNothingBehind) {
    const RealFaultCase& c = GetParam();
    c.prepare();
    // Taken after prepare, so the check below proves the failed save neither created nor removed
    // anything.
    const std::vector<std::string> before = dirEntries();
    ScoreTable table;
    table.createscores();
    EXPECT_TRUE(saveFails(table, c.table, c.code, c.text));
    EXPECT_EQ(dirEntries(), before);
    EXPECT_EQ(table.scorefile(), c.table);
}

// A name of 300 characters plus ".score" exceeds the usual 255-byte name limit; a plain file used
// as a folder reads as a bad name (3), and a missing folder as file not found (2).
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreSaveRealFault,
    ::testing::Values(
        RealFaultCase{"directoryInTheFilesPlace", "veltrix",
                      [] { ASSERT_EQ(::mkdir("veltrix.score", 0755), 0); }, 5, "File access denied"},
        RealFaultCase{"nameTooLong", std::string(300, 'x'), [] {}, 3, "Invalid filename"},
        RealFaultCase{"fileUsedAsFolder", "plain/veltrix",
                      [] { writeBytes("plain", Bytes{1}); }, 3, "Invalid filename"},
        RealFaultCase{"missingFolder", "gone/veltrix", [] {}, 2, "File not found"}),
    [](const auto& info) { return std::string(info.param.label); });

// outcome is "ok" or "error", the code and the text, as outcomeAsNobody reports it.
struct UnprivilegedCase {
    const char* label;
    mode_t dirMode;
    mode_t fileMode;  // 0: no file yet
    std::string outcome;
};

class ScoreSaveAsUnprivilegedUser : public ScoreDirTest,
                               public ::testing::WithParamInterface<UnprivilegedCase> {};

// Root may write anywhere, so the save runs in a child as an ordinary user.
TEST_P(ScoreSaveAsUnprivilegedUser, NeedsAWritableFileAndAWritableDirectoryOrAnOldFile) {
    const UnprivilegedCase& c = GetParam();
    if (c.fileMode != 0) {
        writeBytes("veltrix.score", concat({oldTable(), Bytes(7, 0x33)}));  // longer than a table
        ASSERT_EQ(::chmod("veltrix.score", c.fileMode), 0);
    }
    // The folder's mode is put back right after the child runs and before any check, so a failed
    // assertion cannot leave the scratch folder locked down.
    ASSERT_EQ(::chmod(".", c.dirMode), 0);

    const std::string outcome = outcomeAsNobody([] {
        ScoreTable table;
        table.createscores();
        table.rankscore("Kim", 100);
        table.savescores("veltrix");
    });
    ASSERT_EQ(::chmod(".", 0755), 0);

    EXPECT_EQ(outcome, c.outcome);
    const std::vector<std::string> entries = dirEntries();
    // With no old file and a folder the user cannot write, neither the table nor a new file may
    // appear.
    if (c.fileMode == 0) {
        EXPECT_EQ(entries, std::vector<std::string>{}) << "nothing is created";
        return;
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"veltrix.score"}));
    if (c.outcome == "ok") {
        ScoreTable expected;
        expected.createscores();
        expected.rankscore("Kim", 100);
        expected.savescores("expected");
        // The old file held 7 bytes more than a table, so an exact match shows a rewrite in place
        // also cut the file to the table's length.
        EXPECT_EQ(readBytes("veltrix.score"), readBytes("expected.score"));
        struct stat st {};
        ASSERT_EQ(::stat("veltrix.score", &st), 0);
        // Whether the table was rewritten in place or replaced by a rename, it keeps the
        // permission bits it had.
        EXPECT_EQ(st.st_mode & 07777, c.fileMode);
    } else {
        // A refused save leaves every byte, the extra 7 included.
        EXPECT_EQ(readBytes("veltrix.score"), concat({oldTable(), Bytes(7, 0x33)}));
    }
}

// With a folder the user cannot write, only an existing writable file can be saved into; a
// read-only file is refused even where a rename would be allowed.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScoreSaveAsUnprivilegedUser,
    ::testing::Values(
        // A shared games folder: the table is rewritten where it lies.
        UnprivilegedCase{"directoryNotWritable", 0555, 0666, "ok"},
        UnprivilegedCase{"directoryNotWritableNoFile", 0555, 0, "error 5 File access denied"},
        UnprivilegedCase{"directoryNotWritableFileReadOnly", 0555, 0444, "error 5 File access denied"},
        // A rename could replace it, but the player made the table read-only.
        UnprivilegedCase{"fileReadOnly", 0777, 0444, "error 5 File access denied"},
        UnprivilegedCase{"bothWritable", 0777, 0666, "ok"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
