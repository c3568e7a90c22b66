// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the score-file tests: a scratch working directory per test, file bytes, and
// running a piece of the game as an unprivileged user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "high/score_table.h"
#include "tests/support/scratch_dir.h"

using Bytes = std::vector<std::uint8_t>;

// Each test runs in its own scratch directory as the current working directory.
class ScoreDirTest : public ::testing::Test {
protected:
    ScratchDir scratch_;
};

Bytes readBytes(const std::string& path);
// Saving the table under this name fails with the game's I/O error of this code and text.
::testing::AssertionResult saveFails(ScoreTable& scores, const std::string& table, int code,
                                     const char* text);
void writeBytes(const std::string& path, const Bytes& bytes);
// One 12-byte record; the length byte is the name's size unless given.
Bytes recordBytes(std::string_view latin1Name, std::int32_t score, int lengthByte = -1);
Bytes concat(const std::vector<Bytes>& parts);
// The 120 bytes a save of the table's slots 1 to 10 writes.
Bytes tableBytes(const ScoreTable& table);
// The names in the current directory, sorted.
std::vector<std::string> dirEntries();

// Runs the action in a child process, as uid and gid 65534 when the tests run as root, and
// tells what happened: "ok", "error <code> <text>" for a ScoreFileError, "other <text>" for
// any other exception, or "setup failed ..." when the user could not be changed.
std::string outcomeAsNobody(const std::function<void()>& action);

namespace {

// Cases of a table show up by their label in test names and failure messages.
template <class Case>
    requires requires(const Case& c) { c.label; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

}  // namespace
