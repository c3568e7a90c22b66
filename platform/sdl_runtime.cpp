// SPDX-License-Identifier: GPL-3.0-or-later
// Finding SDL's functions in the library loaded with dlopen.
#include "platform/sdl_runtime.h"

#include "platform/library_function.h"

// The name is a parameter, so a caller can load another file than SdlRuntime::library; it goes on
// to loadLibrary as a C string.
std::optional<SdlRuntime> SdlRuntime::load(const std::string& libraryName) {
    // The lambda gets the opened library's handle and the SdlRuntime being filled, and answers
    // true only when every symbol was found.
    return loadLibrary<SdlRuntime>(libraryName.c_str(), [](void* handle, SdlRuntime& sdl) {
        // The && chain stops at the first symbol not found, leaving that field and every later one
        // nullptr.
        return resolve(handle, "SDL_SetHint", sdl.SetHint) &&
               resolve(handle, "SDL_InitSubSystem", sdl.InitSubSystem) &&
               resolve(handle, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
               resolve(handle, "SDL_PollEvent", sdl.PollEvent) &&
               resolve(handle, "SDL_JoystickGetDeviceInstanceID", sdl.JoystickGetDeviceInstanceID) &&
               resolve(handle, "SDL_GameControllerOpen", sdl.GameControllerOpen) &&
               resolve(handle, "SDL_GameControllerClose", sdl.GameControllerClose) &&
               resolve(handle, "SDL_GameControllerGetButton", sdl.GameControllerGetButton) &&
               resolve(handle, "SDL_GameControllerGetAxis", sdl.GameControllerGetAxis) &&
               resolve(handle, "SDL_GameControllerRumble", sdl.GameControllerRumble);
    });
}
