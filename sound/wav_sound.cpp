// SPDX-License-Identifier: GPL-3.0-or-later
// Walking a WAV's chunks for its format and its samples.
#include "sound/wav_sound.h"

#include <cstdint>
#include <cstring>

namespace {

// Reads a little-endian 32-bit value; the top byte is widened to unsigned before its shift by 24,
// so a byte of 0x80 or more cannot reach the sign bit of int.
std::uint32_t little32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t little16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

// The samples point into data, which must outlive the result; a later fmt or data chunk replaces
// what an earlier one set.
std::optional<WavSound> readWav(const unsigned char* data, std::size_t size) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavSound sound;
    bool pcm16 = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::size_t length = little32(data + at + 4);
        const unsigned char* body = data + at + 8;
        // Written as a subtraction so a huge length cannot wrap at + 8 + length; the loop
        // condition keeps size - at - 8 from going below zero.
        if (length > size - at - 8) {
            return std::nullopt;
        }
        // A fmt body holds the format tag (1 for PCM) at 0, channels at 2, rate at 4 and bits per
        // sample at 14.
        if (std::memcmp(data + at, "fmt ", 4) == 0 && length >= 16) {
            pcm16 = little16(body) == 1 && little16(body + 14) == 16;
            sound.channels = little16(body + 2);
            sound.rate = static_cast<int>(little32(body + 4));
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            sound.samples = body;
            sound.bytes = length;
        }
        // For example, a 5-byte chunk at 12 moves at to 12 + 8 + 5 + 1 = 26.
        at += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    // Fails when no fmt chunk or no data chunk was found.
    if (!pcm16 || sound.channels < 1 || sound.rate < 1 || sound.samples == nullptr) {
        return std::nullopt;
    }
    return sound;
}
