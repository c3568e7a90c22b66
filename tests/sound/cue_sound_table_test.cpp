// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the cues' sounds, read once: every cue has its own sound, its samples inside its
// file, and its length as its samples say.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "sound/cue_sound_table.h"

TEST(CueSoundTableTest, EveryCueHasItsOwnSoundWithItsSamplesAndItsLength) {
    const std::optional<CueSoundTable> table = CueSoundTable::load();
    ASSERT_TRUE(table.has_value());
    std::set<const unsigned char*> files;
    for (const CueSound& row : cueSounds) {
        const CueSoundData& sound = (*table)[row.cue];
        EXPECT_TRUE(files.insert(sound.file).second) << row.name << " shares another's file";
        ASSERT_NE(sound.wav.samples, nullptr) << row.name;
        EXPECT_GT(sound.wav.samples, sound.file) << row.name;
        EXPECT_LE(sound.wav.samples + sound.wav.bytes, sound.file + sound.fileBytes) << row.name;
        const double seconds =
            static_cast<double>(sound.wav.bytes) / (2.0 * sound.wav.channels * sound.wav.rate);
        EXPECT_GT(sound.length.count(), 0) << row.name;
        EXPECT_NEAR(static_cast<double>(sound.length.count()), seconds * 1000, 1.0) << row.name;
    }
}
