// SPDX-License-Identifier: GPL-3.0-or-later
// SDL_mixer and the few SDL audio functions it needs, loaded at run time: the game links neither,
// so a player who never starts a game, or has no SDL_mixer, pays nothing for it. SDL's hints are
// the pads' owner's to set (platform/sdl_owners.h), so none is set from here.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <string>

struct MixerRuntime {
    // The runtime Debian's libsdl2-mixer-2.0-0 installs; it brings SDL 2's own runtime with it.
    static constexpr const char* library = "libSDL2_mixer-2.0.so.0";

    // Loads the library and finds every function below, SDL's through the mixer's own link to
    // it; nothing when either fails. Also keeps ALSA from printing its complaints about missing
    // devices, which SDL lets through when it tries ALSA.
    static std::optional<MixerRuntime> load(const std::string& libraryName);

    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};
