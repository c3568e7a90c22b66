// SPDX-License-Identifier: GPL-3.0-or-later
// Latin-1 names and the byte layout of a score record.
#include "high/score_record.h"

#include <algorithm>
#include <cassert>

namespace {

// Decodes one UTF-8 character at the front of s; false and one byte for a broken sequence.
bool nextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // pos must lie before the end of s; the loop in utf8ToLatin1 keeps it so.
    const unsigned char lead = byte(pos);
    std::size_t extra = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        ++pos;
        return false;
    }
    // The sequence needs bytes pos to pos + extra, so a lead byte too near the end is broken.
    if (pos + extra >= s.size()) {
        ++pos;
        return false;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            // On any broken sequence only the lead byte is passed over, so each following
            // continuation byte is read next as a lead, falls to the last branch, and becomes its
            // own '?'.
            ++pos;
            return false;
        }
        // Six bits from each continuation byte: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are broken sequences too.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return false;
    }
    cp = value;
    pos += extra + 1;
    return true;
}

}  // namespace

std::string utf8ToLatin1(std::string_view utf8, std::size_t maxChars) {
    std::string out;
    std::size_t pos = 0;
    // maxChars bounds the output, which has one byte per character, whole or broken.
    while (pos < utf8.size() && out.size() < maxChars) {
        char32_t cp = 0;
        const bool whole = nextCodePoint(utf8, pos, cp);
        // A character past 0xFF, such as U+20AC, becomes '?', as does each broken byte.
        out.push_back(whole && cp <= 0xFF ? static_cast<char>(cp) : '?');
    }
    return out;
}

std::string latin1ToUtf8(std::string_view latin1) {
    std::string out;
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            // Two-byte form: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

std::string TScore::name() const {
    const std::size_t n = std::min<std::size_t>(length, maxNameLength);
    return latin1ToUtf8(std::string_view(reinterpret_cast<const char*>(chars.data()), n));
}

void TScore::setName(std::string_view utf8Name) {
    const std::string latin1 = utf8ToLatin1(utf8Name, maxNameLength);
    // At most 7 bytes, so the size fits the length byte; name bytes past it keep what they held.
    length = static_cast<std::uint8_t>(latin1.size());
    std::copy(latin1.begin(), latin1.end(), chars.begin());
}

ScoreRecord encodeRecord(const TScore& entry) {
    ScoreRecord record{};
    record[0] = std::min<std::uint8_t>(entry.length, maxNameLength);
    std::copy(entry.chars.begin(), entry.chars.end(), record.begin() + 1);
    const auto score = static_cast<std::uint32_t>(entry.score);
    for (std::size_t i = 0; i < 4; ++i) {
        // Little-endian through the unsigned form: 300 gives 2C 01 00 00, and -1 gives FF FF FF
        // FF.
        record[8 + i] = static_cast<std::uint8_t>(score >> (8 * i));
    }
    return record;
}

TScore decodeRecord(const ScoreRecord& record) {
    TScore entry;
    entry.length = std::min<std::uint8_t>(record[0], maxNameLength);
    std::copy(record.begin() + 1, record.begin() + 8, entry.chars.begin());
    std::uint32_t score = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        score |= static_cast<std::uint32_t>(record[8 + i]) << (8 * i);
    }
    // The conversion back is modular, so FF FF FF FF reads as -1 again.
    entry.score = static_cast<std::int32_t>(score);
    return entry;
}

void overlayRecord(TScore& entry, std::span<const std::uint8_t> bytes) {
    assert(bytes.size() <= recordSize);
    // Encoding first fills every byte the file did not reach from the entry: five bytes read
    // replace the length and the first four name bytes, while the last three name bytes and the
    // score stay.
    ScoreRecord record = encodeRecord(entry);
    std::copy(bytes.begin(), bytes.end(), record.begin());
    entry = decodeRecord(record);
}
