// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tables go when the game is started from the menu: the player's data folder, found
// from the XDG variables, created when missing and made the working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mainwin/data_folder.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

TEST(PlayerDataFolderTest, FollowsXdgDataHomeElseHome) {
    const struct { const char* xdg; const char* home; const char* folder; } cases[] = {
        {"/data", "/home/ada", "/data/veltrix"},
        {"/data/", "/home/ada", "/data/veltrix"},
        {nullptr, "/home/ada", "/home/ada/.local/share/veltrix"},
        {"", "/home/ada", "/home/ada/.local/share/veltrix"},
        {"data", "/home/ada", "/home/ada/.local/share/veltrix"},  // relative: ignored
        {"/data", nullptr, "/data/veltrix"},
        {nullptr, nullptr, ""},
        {"", "", ""},
        {nullptr, "home/ada", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playerDataFolder(c.xdg, c.home), fs::path(c.folder))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

class EnterDataFolderTest : public ::testing::Test {
protected:
    ScratchDir scratch;  // the working directory, restored afterwards
};

TEST_F(EnterDataFolderTest, AMissingFolderIsCreatedWithItsParentsAndBecomesTheWorkingDirectory) {
    const fs::path folder = fs::current_path() / "home" / ".local" / "share" / "veltrix";
    EXPECT_EQ(enterDataFolder(folder), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    std::ofstream("veltrix.score") << "x";  // a table saved now lands in the folder
    EXPECT_TRUE(fs::exists(folder / "veltrix.score"));
}

TEST_F(EnterDataFolderTest, AnExistingFolderKeepsItsTables) {
    const fs::path folder = fs::current_path() / "veltrix";
    fs::create_directory(folder);
    std::ofstream(folder / "nonstop.score") << "kept";
    EXPECT_EQ(enterDataFolder(folder), std::nullopt);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    std::ifstream in("nonstop.score");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "kept");
}

TEST_F(EnterDataFolderTest, AFolderThatCannotBeMadeIsExplainedAndTheWorkingDirectoryStays) {
    const fs::path here = fs::current_path();
    std::ofstream("a-file") << "in the way";
    const struct { fs::path folder; const char* reason; } cases[] = {
        {here / "a-file", "a-file"},                // a file where the folder should be
        {here / "a-file" / "veltrix", "a-file"},    // a file where a parent should be
        {fs::path(), "neither XDG_DATA_HOME nor HOME"},
    };
    for (const auto& c : cases) {
        const auto error = enterDataFolder(c.folder);
        ASSERT_TRUE(error.has_value()) << c.folder;
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
        EXPECT_NE(error->find("high-score tables"), std::string::npos) << *error;
        EXPECT_TRUE(fs::equivalent(fs::current_path(), here)) << c.folder;
    }
}
