// SPDX-License-Identifier: GPL-3.0-or-later
// The cues' sounds mixed by SDL_mixer into a device of SDL's (its own PipeWire, ALSA, or whatever
// SDL picks), where no sound server's sample cache answers. SDL's audio is started here, on the
// sound's thread alone, in its turn (platform/sdl_owners.h).
#pragma once

#include <array>
#include <chrono>

#include "sound/cue_sound_table.h"
#include "sound/mixer_runtime.h"
#include "sound/sound_output.h"

class MixerOutput final : public SoundOutput {
public:
    // The device: 48 kHz stereo, 1024 frames a buffer (21 ms), so a sound starts within a tick
    // of its cue; 16 sounds at once, none waiting for another.
    static constexpr int frequency = 48000;
    static constexpr int bufferFrames = 1024;
    static constexpr int channels = 16;

    MixerOutput(const MixerRuntime& mix, const CueSoundTable& sounds);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    Opened open() override;
    void play(Cue cue) override;
    void stop() override;
    // A channel that plays on well past the end of the last sound asked for has lost its device
    // (SDL's PipeWire backend, its server gone, never finishes one): that counts as quiet, so
    // that the device closes and is opened again at the next game.
    bool playing() override;
    void close() override;

private:
    using Clock = std::chrono::steady_clock;

    bool openDevice();
    bool loadChunks();

    MixerRuntime mix_;
    const CueSoundTable& sounds_;
    std::array<Mix_Chunk*, cueCount> chunks_{};  // loaded at the first open, kept for the run
    bool open_ = false;
    Clock::time_point quietAt_{};
};
