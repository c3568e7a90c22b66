// SPDX-License-Identifier: GPL-3.0-or-later
// The cues' sounds as the game carries them, uncompressed in its resources and read in place,
// each read once when the sound loads: the whole file, its samples and how long it sounds. Both
// outputs play from this one table.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

#include "game/cue.h"
#include "sound/wav_sound.h"

struct CueSoundData {
    const unsigned char* file = nullptr;  // the whole WAV, for a reader of WAVs (the mixer)
    std::size_t fileBytes = 0;
    WavSound wav;                         // its samples, for the server's cache
    std::chrono::milliseconds length{};   // how long it sounds
};

class CueSoundTable {
public:
    // Nothing when a cue's sound is missing or is no 16-bit PCM WAV.
    static std::optional<CueSoundTable> load();

    const CueSoundData& operator[](Cue cue) const { return sounds_[static_cast<std::size_t>(cue)]; }

private:
    std::array<CueSoundData, cueCount> sounds_{};
};
