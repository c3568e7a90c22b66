// SPDX-License-Identifier: GPL-3.0-or-later
// Opening SDL's audio device for the mixer, loading the sounds into it, and playing them.
#include "platform/mixer_output.h"

#include <QResource>

#include <algorithm>

#include "platform/sdl_lock.h"
#include "platform/wav_sound.h"

namespace {

// The cue's sound as the game carries it, uncompressed in its resources.
QResource soundOf(Cue cue) {
    return QResource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(cueName(cue))));
}

// How long past the end of its sound a channel may play before its device counts as lost.
constexpr std::chrono::milliseconds lostAfter{500};

}  // namespace

MixerOutput::MixerOutput(const MixerRuntime& mix) : mix_(mix) {}

MixerOutput::~MixerOutput() {
    close();
    const std::lock_guard lock(sdlLock());
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk != nullptr) {
            mix_.FreeChunk(chunk);
            chunk = nullptr;
        }
    }
    // SDL keeps its error text per thread; a thread SDL did not start frees it here.
    mix_.TLSCleanup();
}

bool MixerOutput::open() {
    if (open_) {
        return true;
    }
    // The lock is taken for each step, so that the pads wait for one step at most.
    {
        const std::lock_guard lock(sdlLock());
        if (mix_.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
    }
    {
        const std::lock_guard lock(sdlLock());
        // The device takes what the mixer asks for and converts it itself, so the sounds loaded
        // at the first open suit every later one.
        if (mix_.OpenAudioDevice(frequency, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
            mix_.QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        open_ = true;
        mix_.AllocateChannels(channels);
    }
    for (const CueSound& row : cueSounds) {
        Mix_Chunk*& chunk = chunks_[static_cast<std::size_t>(row.cue)];
        if (chunk != nullptr) {
            continue;
        }
        const QResource sound = soundOf(row.cue);
        const std::lock_guard lock(sdlLock());
        SDL_RWops* bytes = mix_.RWFromConstMem(sound.data(), static_cast<int>(sound.size()));
        chunk = bytes != nullptr ? mix_.LoadWAV_RW(bytes, 1) : nullptr;
        if (chunk == nullptr) {
            close();
            return false;
        }
    }
    return true;
}

void MixerOutput::play(Cue cue) {
    const std::lock_guard lock(sdlLock());
    if (!open_) {
        return;
    }
    // On the first free channel; with all of them busy the sound is dropped, never queued.
    mix_.PlayChannelTimed(-1, chunks_[static_cast<std::size_t>(cue)], 0, -1);
    const QResource sound = soundOf(cue);
    if (const std::optional<WavSound> wav =
            readWav(sound.data(), static_cast<std::size_t>(sound.size()))) {
        const auto ends =
            Clock::now() + std::chrono::milliseconds(static_cast<int>(wav->seconds() * 1000));
        quietAt_ = std::max(quietAt_, ends);
    }
}

void MixerOutput::stop() {
    const std::lock_guard lock(sdlLock());
    if (open_) {
        mix_.HaltChannel(-1);
    }
}

bool MixerOutput::playing() {
    const std::lock_guard lock(sdlLock());
    return open_ && mix_.Playing(-1) > 0 && Clock::now() < quietAt_ + lostAfter;
}

void MixerOutput::close() {
    const std::lock_guard lock(sdlLock());
    if (!open_) {
        return;
    }
    mix_.HaltChannel(-1);
    mix_.CloseAudio();
    // The audio subsystem goes too: a sound server's connection keeps a thread of its own.
    mix_.QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}
