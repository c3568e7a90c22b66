// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking a new entry into the table, the qualifying rule and the names the table keeps.
#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "high/score_table.h"
#include "score_test_support.h"

namespace {

// One ranking of a new entry into the default table: the score given to rankscore, the 1-based
// slot it should land in, and the scores expected in slots 1 to 11 afterwards.
struct RankCase {
    const char* label;
    std::int32_t score;
    int slot;  // where the new entry lands
    std::array<std::int32_t, 11> scoresAfter;
};

class ScoreRanking : public ::testing::TestWithParam<RankCase> {};

// The default table holds 120 - 3 * slot in slots 1 to 10 (117 down to 90) and 0 in slot 11.
// Ranking 100 passes the six greater scores 117 to 102, so it lands in slot 7. The entries below
// shift down one slot, 90 moves into slot 11, and the old 0 drops out. An equal score goes above
// its equal, as with 117 and 90.
TEST_P(ScoreRanking, LandsBelowTheLastStrictlyGreaterScore) {
    const RankCase& c = GetParam();
    ScoreTable table;
    table.createscores();
    table.rankscore("Kim", c.score);

    for (int slot = 1; slot <= 11; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // scoresAfter is 0-based while the table's slots are 1-based.
        EXPECT_EQ(table[slot].score, c.scoresAfter[static_cast<std::size_t>(slot - 1)]);
        // Every slot except the new entry's holds "aaa", slot 11 included, because it takes over
        // the old slot 10's name.
        EXPECT_EQ(table[slot].name(), slot == c.slot ? "Kim" : "aaa");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranking, ScoreRanking,
    ::testing::Values(
        RankCase{"below102", 100, 7, {117, 114, 111, 108, 105, 102, 100, 99, 96, 93, 90}},
        RankCase{"aboveTheOld117", 117, 1, {117, 117, 114, 111, 108, 105, 102, 99, 96, 93, 90}},
        RankCase{"below96", 95, 9, {117, 114, 111, 108, 105, 102, 99, 96, 95, 93, 90}},
        RankCase{"aboveTheOld90", 91, 10, {117, 114, 111, 108, 105, 102, 99, 96, 93, 91, 90}},
        RankCase{"equalToSlot10GoesAboveIt", 90, 10, {117, 114, 111, 108, 105, 102, 99, 96, 93, 90, 90}},
        RankCase{"lowest", -5, 11, {117, 114, 111, 108, 105, 102, 99, 96, 93, 90, -5}},
        RankCase{"best", 5000, 1, {5000, 117, 114, 111, 108, 105, 102, 99, 96, 93, 90}}),
    [](const auto& info) { return std::string(info.param.label); });

// Without createscores there is no file name, and all eleven slots have a zero length, zero name
// bytes and a zero score.
TEST(ScoreTable, NeverUsedTableIsAllZero) {
    const ScoreTable table;
    EXPECT_EQ(table.scorefile(), "");
    for (int slot = 1; slot <= 11; ++slot) {
        EXPECT_EQ(table[slot].length, 0) << "slot " << slot;
        EXPECT_EQ(table[slot].chars, (std::array<std::uint8_t, 7>{})) << "slot " << slot;
        EXPECT_EQ(table[slot].score, 0) << "slot " << slot;
    }
}

// createscores fills only slots 1 to 10, so a name and score set by hand in slot 11 survive it.
TEST(ScoreTable, DefaultTableLeavesSlot11Alone) {
    ScoreTable table;
    table[11].setName("Old");
    table[11].score = 7;
    table.createscores();
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(table[slot].name(), "aaa");
        EXPECT_EQ(table[slot].score, 120 - 3 * slot);
    }
    EXPECT_EQ(table[11].name(), "Old");
    EXPECT_EQ(table[11].score, 7);
}

// A score qualifies only when it is strictly greater than slot 10's score. With defaults that is
// 90, so 91 qualifies and 90 does not. In a never-used table it is 0, so 1 qualifies but 0 and -1
// do not.
TEST(ScoreTable, QualifiesOnlyAboveSlot10) {
    struct Case {
        bool defaults;
        std::int32_t score;
        bool qualifies;
    };
    const Case cases[] = {
        {true, 91, true}, {true, 90, false}, {true, 89, false}, {true, 200, true},
        {false, 1, true}, {false, 0, false}, {false, -1, false},
    };
    for (const Case& c : cases) {
        ScoreTable table;
        if (c.defaults) {
            table.createscores();
        }
        EXPECT_EQ(table.qualifies(c.score), c.qualifies)
            << (c.defaults ? "default" : "never-used") << " table, score " << c.score;
    }
}

struct NameCase {
    const char* label;
    std::string typed;       // UTF-8, as the name box gives it
    std::string stored;      // the Latin-1 bytes in the slot
    std::string shown;       // UTF-8 again
};

class ScoreName : public ::testing::TestWithParam<NameCase> {};

// A score of 500 beats every default score, so the entry is always in slot 1. The name is cut to
// seven characters before conversion, so "Jürgen Müller" keeps "Jürgen " as seven Latin-1 bytes.
// Each character outside Latin-1, including a four-byte emoji or a broken byte, becomes one '?'.
TEST_P(ScoreName, IsStoredAsAtMostSevenLatin1Bytes) {
    const NameCase& c = GetParam();
    ScoreTable table;
    table.createscores();
    table.rankscore(c.typed, 500);

    const TScore& entry = table[1];
    // This is asserted rather than expected so that the next line never builds a string from a
    // length that was not checked.
    ASSERT_EQ(entry.length, c.stored.size());
    EXPECT_EQ(std::string(entry.chars.begin(), entry.chars.begin() + entry.length), c.stored);
    EXPECT_EQ(entry.name(), c.shown);
    EXPECT_EQ(entry.score, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScoreName,
    ::testing::Values(
        NameCase{"cutToSeven", "Alexandra", "Alexand", "Alexand"},
        NameCase{"exactlySeven", "Maximus", "Maximus", "Maximus"},
        NameCase{"empty", "", "", ""},
        NameCase{"latin1Accent", "Zo\u00eb", "Zo\xeb", "Zo\u00eb"},
        NameCase{"latin1CutByCharacters", "J\u00fcrgen M\u00fcller", "J\xfcrgen ", "J\u00fcrgen "},
        NameCase{"lastLatin1Letter", "\u00ff", "\xff", "\u00ff"},
        NameCase{"cjk", "\u65e5\u672c\u8a9e", "???", "???"},
        NameCase{"euroIsNotLatin1", "\u20acuro", "?uro", "?uro"},
        NameCase{"emojiIsOneCharacter", "ab\U0001F600cdefgh", "ab?cdef", "ab?cdef"},
        NameCase{"brokenUtf8", "\xffok", "?ok", "?ok"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
