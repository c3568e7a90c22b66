// SPDX-License-Identifier: GPL-3.0-or-later
// Opening SDL's audio device for the mixer, loading the sounds into it, and playing them.
#include "sound/mixer_output.h"

#include <algorithm>

#include "platform/sdl_owners.h"

namespace {

// How long past the end of its sound a channel may play before its device counts as lost.
constexpr std::chrono::milliseconds lostAfter{500};

}  // namespace

MixerOutput::MixerOutput(const MixerRuntime& mix, const CueSoundTable& sounds)
    : mix_(mix), sounds_(sounds) {}

MixerOutput::~MixerOutput() {
    close();
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk != nullptr) {
            mix_.FreeChunk(chunk);
            chunk = nullptr;
        }
    }
    // SDL keeps its error text per thread; a thread SDL did not start frees it here.
    mix_.TLSCleanup();
}

SoundOutput::Opened MixerOutput::open() {
    if (open_) {
        return Opened::yes;
    }
    if (!openDevice()) {
        return Opened::absent;
    }
    if (!loadChunks()) {
        close();
        return Opened::absent;
    }
    return Opened::yes;
}

bool MixerOutput::openDevice() {
    // While the pads start or stop, SDL is theirs: silent until the next try.
    if (!sdlOwners::soundTakesTurn()) {
        return false;
    }
    if (mix_.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sdlOwners::soundDone();
        return false;
    }
    // The device takes what the mixer asks for and converts it itself, so the sounds loaded at
    // the first open suit every later one.
    if (mix_.OpenAudioDevice(frequency, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        mix_.QuitSubSystem(SDL_INIT_AUDIO);
        sdlOwners::soundDone();
        return false;
    }
    open_ = true;
    mix_.AllocateChannels(channels);
    return true;
}

bool MixerOutput::loadChunks() {
    for (const CueSound& row : cueSounds) {
        Mix_Chunk*& chunk = chunks_[static_cast<std::size_t>(row.cue)];
        if (chunk == nullptr) {
            const CueSoundData& sound = sounds_[row.cue];
            SDL_RWops* bytes = mix_.RWFromConstMem(sound.file, static_cast<int>(sound.fileBytes));
            chunk = bytes != nullptr ? mix_.LoadWAV_RW(bytes, 1) : nullptr;
        }
        if (chunk == nullptr) {
            return false;
        }
    }
    return true;
}

void MixerOutput::play(Cue cue) {
    if (!open_) {
        return;
    }
    // On the first free channel; with all of them busy the sound is dropped, never queued.
    mix_.PlayChannelTimed(-1, chunks_[static_cast<std::size_t>(cue)], 0, -1);
    quietAt_ = std::max(quietAt_, Clock::now() + sounds_[cue].length);
}

void MixerOutput::stop() {
    if (open_) {
        mix_.HaltChannel(-1);
    }
}

bool MixerOutput::playing() {
    return open_ && mix_.Playing(-1) > 0 && Clock::now() < quietAt_ + lostAfter;
}

void MixerOutput::close() {
    if (!open_) {
        return;
    }
    mix_.HaltChannel(-1);
    mix_.CloseAudio();
    // The audio subsystem goes too: a sound server's connection keeps a thread of its own.
    mix_.QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    sdlOwners::soundDone();
}
