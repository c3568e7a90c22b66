// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes a saved table leaves on disk, and reading them back.
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "high/score_table.h"
#include "score_test_support.h"

namespace {

using ScoreFileFormat = ScoreDirTest;

// Records are 12 bytes each and slots count from 1, so slot 7 starts at offset 72. As the
// expectations show, each record is a length byte, seven name bytes, then a four-byte score.
Bytes recordAt(const Bytes& file, int slot) {
    const auto from = file.begin() + (slot - 1) * 12;
    return Bytes(from, from + 12);
}

// Kim's 100 falls between the defaults 102 (slot 6) and 99, so it takes slot 7. The default slots
// 7 to 9 move down one, which puts 93, the old slot 9, in slot 10, while the old slot 10 (90)
// drops out.
TEST_F(ScoreFileFormat, RankingIntoANeverUsedDefaultTableSavesExactBytes) {
    ScoreTable table;
    table.createscores();
    table.rankscore("Kim", 100);
    table.savescores("veltrix");

    const Bytes file = readBytes("veltrix.score");
    // Ten records of 12 bytes each, so slot 11 never reaches the file.
    ASSERT_EQ(file.size(), 120u);
    EXPECT_EQ(recordAt(file, 1), (Bytes{0x03, 0x61, 0x61, 0x61, 0, 0, 0, 0, 0x75, 0, 0, 0}));
    EXPECT_EQ(recordAt(file, 7), (Bytes{0x03, 'K', 'i', 'm', 0, 0, 0, 0, 100, 0, 0, 0}));
    EXPECT_EQ(recordAt(file, 10), (Bytes{0x03, 0x61, 0x61, 0x61, 0, 0, 0, 0, 93, 0, 0, 0}));
    EXPECT_EQ(table.scorefile(), "veltrix");
    // Only the table file remains in the folder after the save.
    EXPECT_EQ(dirEntries(), (std::vector<std::string>{"veltrix.score"}));
}

// Without createscores, every slot is still all zero bytes, and the save writes them as they are.
TEST_F(ScoreFileFormat, NeverUsedTableSavesTenZeroRecords) {
    ScoreTable table;
    table.savescores("nonstop");
    EXPECT_EQ(readBytes("nonstop.score"), Bytes(120, 0));
}

TEST_F(ScoreFileFormat, NameBytesPastTheLengthAreWrittenAsTheyLie) {
    ScoreTable table;
    table.createscores();
    table.rankscore("abcdefg", 200);  // slot 1
    // Slot 2 first takes a copy of slot 1, then only its length and two letters change.
    table.rankscore("xy", 150);
    // The saved slot 2 shows "cdefg" from "abcdefg" behind the two-letter name, because name bytes
    // past the length are written as they lie.
    table.savescores("veltrix");
    EXPECT_EQ(recordAt(readBytes("veltrix.score"), 2),
              (Bytes{0x02, 'x', 'y', 'c', 'd', 'e', 'f', 'g', 150, 0, 0, 0}));

    // The default entries write only the length and "aaa" over what the slot held.
    table.createscores();
    table.savescores("veltrix");
    EXPECT_EQ(recordAt(readBytes("veltrix.score"), 1),
              (Bytes{0x03, 'a', 'a', 'a', 'd', 'e', 'f', 'g', 0x75, 0, 0, 0}));
}

// Each case is checked twice: the four score bytes on disk, then the value read back by
// loadscores.
TEST_F(ScoreFileFormat, ScoresAreSigned32BitLittleEndianAndReadBack) {
    struct Case {
        std::int32_t score;
        Bytes bytes;
    };
    const Case cases[] = {
        {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
        {std::numeric_limits<std::int32_t>::min(), {0x00, 0x00, 0x00, 0x80}},
        {std::numeric_limits<std::int32_t>::max(), {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    ScoreTable table;
    for (int slot = 1; slot <= 4; ++slot) {
        // Scores are set straight into slots 1 to 4 with no createscores. The other slots stay
        // zero.
        table[slot].score = cases[slot - 1].score;
    }
    table.savescores("veltrix");

    const Bytes file = readBytes("veltrix.score");
    ScoreTable loaded;
    loaded.loadscores("veltrix");
    for (int slot = 1; slot <= 4; ++slot) {
        const Bytes record = recordAt(file, slot);
        // Bytes 8 to 11 of a record hold its score.
        EXPECT_EQ(Bytes(record.begin() + 8, record.end()), cases[slot - 1].bytes) << "slot " << slot;
        EXPECT_EQ(loaded[slot].score, cases[slot - 1].score) << "slot " << slot;
    }
}

TEST_F(ScoreFileFormat, SavedTableLoadsBackByteForByte) {
    ScoreTable table;
    table.createscores();
    table.rankscore("Ren\u00e9e", 300);
    table.rankscore("\u00c5sa", 110);
    table.rankscore("\u041e\u043b\u044f", 97);  // Cyrillic: not Latin-1
    table.savescores("nonstop");

    ScoreTable loaded;
    // Set before the load to show that loadscores leaves slot 11 as it was.
    loaded[11].score = 42;
    loaded.loadscores("nonstop");
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(loaded[slot].length, table[slot].length);
        EXPECT_EQ(loaded[slot].chars, table[slot].chars);
        EXPECT_EQ(loaded[slot].score, table[slot].score);
    }
    // Renée's 300 takes slot 1. Åsa's 110 lands in slot 5 below the defaults 117, 114 and 111.
    // Олья's 97 lands in slot 10 below 108 to 99.
    EXPECT_EQ(loaded[1].name(), "Ren\u00e9e");
    EXPECT_EQ(loaded[5].name(), "\u00c5sa");
    // The three Cyrillic letters come back as one '?' each.
    EXPECT_EQ(loaded[10].name(), "???");
    EXPECT_EQ(loaded[11].score, 42);  // slot 11 is never in the file
    EXPECT_EQ(loaded.scorefile(), "nonstop");
}

}  // namespace
