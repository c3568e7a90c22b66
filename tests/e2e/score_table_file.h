// SPDX-License-Identifier: GPL-3.0-or-later
// The score file the end-to-end tests prepare for the game and read back after it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Ten entries that every score beats, so the game's final score takes the first place.
void writeBeatableTable(const std::filesystem::path& file);

std::vector<unsigned char> readFile(const std::filesystem::path& file);

// The first record's name as it is stored: its length byte and its first three characters.
std::vector<unsigned char> firstNameBytes(const std::vector<unsigned char>& table);

// The first 12-byte record in hexadecimal, for the test's record of what it saw.
std::string firstRecordHex(const std::vector<unsigned char>& table);
