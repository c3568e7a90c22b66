// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of a path: what a name beside the file joins, and the folder a rename is flushed in.
#include <gtest/gtest.h>

#include "high/file_path.h"

TEST(FilePath, FolderOfEachKindOfPath) {
    const struct {
        const char* path;
        const char* prefix;
        const char* folder;
    } cases[] = {
        {"veltrix.score", "", "."},
        {"scores/veltrix.score", "scores/", "scores"},
        {"/veltrix.score", "/", "/"},
        {"/home/ada/.local/veltrix.score", "/home/ada/.local/", "/home/ada/.local"},
        {"./veltrix.score", "./", "."},
        {"a//b", "a//", "a/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folderPrefix(c.path), c.prefix) << c.path;
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
    }
}
