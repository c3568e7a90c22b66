// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the score file a test prepares and reading back what the game saved.
#include "tests/e2e/score_table_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

// Writes ten identical 12-byte records, 120 bytes in all; opening the ofstream truncates any
// earlier file. Each record is a length byte of 3, "old", four zero bytes and four 0xFF bytes.
void writeBeatableTable(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 10; ++i) {
        const unsigned char record[12] = {3, 'o', 'l', 'd', 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
        out.write(reinterpret_cast<const char*>(record), sizeof record);
    }
}

// Reads the whole file; a missing file gives an empty vector.
std::vector<unsigned char> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> firstNameBytes(const std::vector<unsigned char>& table) {
    // Takes at most four bytes, so a shorter table gives what it has and an empty one gives
    // nothing.
    return {table.begin(), table.begin() + std::min<std::ptrdiff_t>(4, std::ssize(table))};
}

std::string firstRecordHex(const std::vector<unsigned char>& table) {
    std::ostringstream out;
    // Two lowercase hex digits per byte, zero-padded and separated by spaces, for at most 12
    // bytes: bytes 3 and 0xFF give "03 ff".
    for (std::size_t i = 0; i < 12 && i < table.size(); ++i) {
        out << (i == 0 ? "" : " ") << std::hex << (table[i] < 16 ? "0" : "")
            << static_cast<int>(table[i]);
    }
    return out.str();
}
