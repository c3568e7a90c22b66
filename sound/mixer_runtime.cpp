// SPDX-License-Identifier: GPL-3.0-or-later
// Finding SDL_mixer's functions in the library loaded with dlopen, and quieting ALSA.
#include "sound/mixer_runtime.h"

#include "platform/library_function.h"

namespace {

// ALSA's error handler, with ALSA's own signature: says nothing.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// SDL tries ALSA when no sound server answers, and ALSA then prints its failures to find a card
// on the game's standard error. The handler is ALSA's own, so it holds for SDL's use of it.
struct AlsaErrors {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*setHandler)(Handler) = nullptr;
};

void silenceAlsa() {
    // Kept open when found: the handler must stay where ALSA can call it.
    if (const std::optional<AlsaErrors> alsa = loadLibrary<AlsaErrors>(
            "libasound.so.2", [](void* handle, AlsaErrors& errors) {
                return resolve(handle, "snd_lib_error_set_handler", errors.setHandler);
            })) {
        alsa->setHandler(quietAlsa);
    }
}

}  // namespace

std::optional<MixerRuntime> MixerRuntime::load(const std::string& libraryName) {
    std::optional<MixerRuntime> mixer =
        loadLibrary<MixerRuntime>(libraryName.c_str(), [](void* handle, MixerRuntime& mix) {
            return resolve(handle, "SDL_InitSubSystem", mix.InitSubSystem) &&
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
        });
    if (mixer) {
        silenceAlsa();
    }
    return mixer;
}
