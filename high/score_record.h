// SPDX-License-Identifier: GPL-3.0-or-later
// One high-score entry and its 12-byte record in a score file, names in Latin-1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::size_t maxNameLength = 7;
inline constexpr std::size_t recordSize = 12;

using ScoreRecord = std::array<std::uint8_t, recordSize>;

// The entry as it lies in memory: a length byte, seven Latin-1 name bytes and the score.
// Bytes past the length are kept as they are, because a save writes them as they lie.
struct TScore {
    std::uint8_t length = 0;
    std::array<std::uint8_t, maxNameLength> chars{};
    std::int32_t score = 0;

    // The name as UTF-8, at most 7 characters.
    std::string name() const;
    // Stores the first 7 characters of a UTF-8 name; characters outside Latin-1 become '?'.
    // Only the length and the bytes of the new name change.
    void setName(std::string_view utf8Name);
};

// Up to maxChars characters of UTF-8 as Latin-1 bytes, '?' for anything Latin-1 lacks
// (and for each byte of a broken sequence).
std::string utf8ToLatin1(std::string_view utf8, std::size_t maxChars);
std::string latin1ToUtf8(std::string_view latin1);

// Length byte, 7 name bytes, score as signed 32-bit little-endian.
ScoreRecord encodeRecord(const TScore& entry);
// A length byte above 7 is read as 7: the name is the record's 7 name bytes and no more.
TScore decodeRecord(const ScoreRecord& record);
// The file ended inside a record: its first bytes replace the entry's first bytes,
// the rest of the entry stays as it was.
void overlayRecord(TScore& entry, std::span<const std::uint8_t> bytes);
