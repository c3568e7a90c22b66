// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a table: a missing file, files too long or too short, damaged length bytes and a
// file the player may read but not write.
#include <cstdint>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "high/score_file_error.h"
#include "high/score_table.h"
#include "score_test_support.h"

namespace {

constexpr std::int32_t tenthScore = 0x11223344;

// Ten records that differ from the default table in every slot.
const char* const fileNames[10] = {"Ada", "Bo", "Cyd", "Dee", "Eve", "Flo", "Gus", "Hal", "Ivy", "Jo"};

std::int32_t fileScore(int slot) {
    return slot == 10 ? tenthScore : 1000 - 100 * slot;
}

Bytes tenRecords() {
    Bytes all;
    for (int slot = 1; slot <= 10; ++slot) {
        const Bytes r = recordBytes(fileNames[slot - 1], fileScore(slot));
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

void expectFileRecord(const ScoreTable& table, int slot) {
    EXPECT_EQ(table[slot].name(), fileNames[slot - 1]) << "slot " << slot;
    EXPECT_EQ(table[slot].score, fileScore(slot)) << "slot " << slot;
}

void expectDefault(const ScoreTable& table, int slot) {
    EXPECT_EQ(table[slot].name(), "aaa") << "slot " << slot;
    EXPECT_EQ(table[slot].score, 120 - 3 * slot) << "slot " << slot;
}

using ScoreLoad = ScoreDirTest;

TEST_F(ScoreLoad, MissingFileGivesTheDefaultTableAndWritesNothing) {
    ScoreTable table;
    table.rankscore("Kim", 500);
    table[11].score = 42;
    table.loadscores("nonstop");

    EXPECT_EQ(table.scorefile(), "nonstop");
    for (int slot = 1; slot <= 10; ++slot) {
        expectDefault(table, slot);
    }
    EXPECT_EQ(table[11].score, 42);
    EXPECT_TRUE(dirEntries().empty());
}

// As with a file-exists test, a directory of that name is no score file.
TEST_F(ScoreLoad, DirectoryInTheFilesPlaceGivesTheDefaultTable) {
    ASSERT_EQ(::mkdir("veltrix.score", 0755), 0);
    ScoreTable table;
    table.loadscores("veltrix");
    for (int slot = 1; slot <= 10; ++slot) {
        expectDefault(table, slot);
    }
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"veltrix.score"}));
}

struct TrailingCase {
    const char* label;
    Bytes extra;
};

class ScoreFileLong : public ScoreDirTest, public ::testing::WithParamInterface<TrailingCase> {};

TEST_P(ScoreFileLong, LoadsItsFirstTenRecordsOnly) {
    writeBytes("veltrix.score", concat({tenRecords(), GetParam().extra}));
    ScoreTable table;
    table[11].score = 42;
    table.loadscores("veltrix");
    for (int slot = 1; slot <= 10; ++slot) {
        expectFileRecord(table, slot);
    }
    EXPECT_EQ(table[11].score, 42);
}

INSTANTIATE_TEST_SUITE_P(Trailing, ScoreFileLong,
                         ::testing::Values(TrailingCase{"exactly120", {}},
                                           TrailingCase{"oneByteMore", {0x07}},
                                           TrailingCase{"eleventhRecord", recordBytes("Zed", 99999)},
                                           TrailingCase{"longTail", Bytes(500, 0xFF)}),
                         [](const auto& info) { return std::string(info.param.label); });

struct ShortCase {
    const char* label;
    std::size_t size;
    int wholeRecords;
    // The slot the file ended in: its length byte, name and score afterwards.
    std::uint8_t partialLength;
    std::string partialName;
    std::int32_t partialScore;
};

class ScoreFileShort : public ScoreDirTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ScoreFileShort, FailsAfterReadingTheWholeRecordsBeforeTheEnd) {
    const ShortCase& c = GetParam();
    Bytes file = tenRecords();
    file.resize(c.size);
    writeBytes("veltrix.score", file);

    ScoreTable table;
    table.createscores();
    table[11].score = 42;
    try {
        table.loadscores("veltrix");
        FAIL() << "a short file loaded";
    } catch (const ScoreFileError& e) {
        EXPECT_EQ(e.code(), 100);
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }

    EXPECT_EQ(table.scorefile(), "veltrix");
    for (int slot = 1; slot <= c.wholeRecords; ++slot) {
        expectFileRecord(table, slot);
    }
    const int partial = c.wholeRecords + 1;
    EXPECT_EQ(table[partial].length, c.partialLength);
    EXPECT_EQ(table[partial].name(), c.partialName);
    EXPECT_EQ(table[partial].score, c.partialScore);
    for (int slot = partial + 1; slot <= 10; ++slot) {
        expectDefault(table, slot);
    }
    EXPECT_EQ(table[11].score, 42);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScoreFileShort,
    ::testing::Values(
        // Record 10 lacks the top byte of its score; slot 10 keeps the old one (90 has 0 there).
        ShortCase{"oneByteShort", 119, 9, 2, "Jo", 0x00223344},
        // The file ends between records: slot 10 is untouched.
        ShortCase{"nineRecords", 108, 9, 3, "aaa", 90},
        // Only the length byte of record 2 ("Bo") arrived, over slot 2's "aaa".
        ShortCase{"oneRecordAndOneByte", 13, 1, 2, "aa", 114},
        ShortCase{"empty", 0, 0, 3, "aaa", 117}),
    [](const auto& info) { return std::string(info.param.label); });

class ScoreFileLengthByte : public ScoreDirTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScoreFileLengthByte, ReadsSevenNameBytesAndTheNextSaveIsValid) {
    const Bytes rest = [] {
        Bytes all = tenRecords();
        return Bytes(all.begin() + 12, all.end());
    }();
    writeBytes("veltrix.score", concat({recordBytes("Maximil", 500, GetParam()), rest}));

    ScoreTable table;
    table.loadscores("veltrix");
    EXPECT_EQ(table[1].length, 7);
    EXPECT_EQ(table[1].name(), "Maximil");
    EXPECT_EQ(table[1].score, 500);
    // The next records are where they belong: nothing past the 7 name bytes was taken.
    for (int slot = 2; slot <= 10; ++slot) {
        expectFileRecord(table, slot);
    }

    table.savescores("veltrix");
    const Bytes saved = readBytes("veltrix.score");
    ASSERT_EQ(saved.size(), 120u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 12), recordBytes("Maximil", 500, 7));
    for (std::size_t record = 0; record < 10; ++record) {
        EXPECT_LE(saved[record * 12], 7) << "record " << record + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Over, ScoreFileLengthByte, ::testing::Values(8, 200, 255));

struct PermissionCase {
    const char* label;
    mode_t fileMode;
    std::string outcome;
};

class ScoreLoadAsUnprivilegedUser : public ScoreDirTest,
                               public ::testing::WithParamInterface<PermissionCase> {};

// Loading opens the file for writing too, so read permission alone is not enough. Root
// ignores permission bits, hence the load runs in a child as an ordinary user.
TEST_P(ScoreLoadAsUnprivilegedUser, NeedsWritePermission) {
    const PermissionCase& c = GetParam();
    writeBytes("veltrix.score", tenRecords());
    ASSERT_EQ(::chmod("veltrix.score", c.fileMode), 0);
    const Bytes before = readBytes("veltrix.score");

    const std::string outcome = outcomeAsNobody([] {
        ScoreTable table;
        table.loadscores("veltrix");
        if (table[1].name() != "Ada" || table[10].score != tenthScore) {
            throw std::runtime_error("loaded the wrong entries");
        }
    });
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(readBytes("veltrix.score"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScoreLoadAsUnprivilegedUser,
    ::testing::Values(PermissionCase{"readOnly", 0444, "error 5 File access denied"},
                      PermissionCase{"readWrite", 0666, "ok"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
