// SPDX-License-Identifier: GPL-3.0-or-later
// Finding SDL_mixer's functions in the library loaded with dlopen, and quieting ALSA.
#include "platform/mixer_runtime.h"

#include <dlfcn.h>

#include "platform/library_function.h"

namespace {

// ALSA's error handler, with ALSA's own signature: says nothing.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// SDL tries ALSA when no sound server answers, and ALSA then prints its failures to find a card
// on the game's standard error. The handler is ALSA's own, so it holds for SDL's use of it.
void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;  // no ALSA: nothing to quiet
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    SetHandler set = nullptr;
    if (resolve(alsa, "snd_lib_error_set_handler", set)) {
        set(quietAlsa);
    }
    // Kept open: the handler must stay where ALSA can call it.
}

}  // namespace

std::optional<MixerRuntime> MixerRuntime::load(const std::string& libraryName) {
    // Never closed: SDL and the mixer keep state in their libraries for as long as the game runs.
    void* handle = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    MixerRuntime mix;
    const bool found = resolve(handle, "SDL_SetHint", mix.SetHint) &&
                       resolve(handle, "SDL_InitSubSystem", mix.InitSubSystem) &&
                       resolve(handle, "SDL_QuitSubSystem", mix.QuitSubSystem) &&
                       resolve(handle, "SDL_RWFromConstMem", mix.RWFromConstMem) &&
                       resolve(handle, "SDL_TLSCleanup", mix.TLSCleanup) &&
                       resolve(handle, "Mix_OpenAudioDevice", mix.OpenAudioDevice) &&
                       resolve(handle, "Mix_CloseAudio", mix.CloseAudio) &&
                       resolve(handle, "Mix_AllocateChannels", mix.AllocateChannels) &&
                       resolve(handle, "Mix_LoadWAV_RW", mix.LoadWAV_RW) &&
                       resolve(handle, "Mix_FreeChunk", mix.FreeChunk) &&
                       resolve(handle, "Mix_PlayChannelTimed", mix.PlayChannelTimed) &&
                       resolve(handle, "Mix_HaltChannel", mix.HaltChannel) &&
                       resolve(handle, "Mix_Playing", mix.Playing);
    if (!found) {
        dlclose(handle);  // some other library of that name
        return std::nullopt;
    }
    silenceAlsa();
    return mix;
}
