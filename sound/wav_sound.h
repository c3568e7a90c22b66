// SPDX-License-Identifier: GPL-3.0-or-later
// The samples of a sound the game carries as a 16-bit PCM WAV, read in place.
#pragma once

#include <cstddef>
#include <optional>

struct WavSound {
    int rate = 0;
    int channels = 0;
    const unsigned char* samples = nullptr;  // 16-bit little-endian, interleaved
    std::size_t bytes = 0;

    double seconds() const { return static_cast<double>(bytes) / (2.0 * channels * rate); }
};

// Nothing when the bytes are not a 16-bit PCM WAV.
std::optional<WavSound> readWav(const unsigned char* data, std::size_t size);
