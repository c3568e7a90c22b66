// SPDX-License-Identifier: GPL-3.0-or-later
// SDL 2's game-controller functions, loaded at run time: the game links no SDL library, so a
// player without a pad pays nothing for it until it is asked for.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

struct SdlRuntime {
    // The runtime Debian's libsdl2-2.0-0 installs.
    static constexpr const char* library = "libSDL2-2.0.so.0";

    // Loads the library and finds every function below; nothing when either fails.
    static std::optional<SdlRuntime> load(const std::string& libraryName);

    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&::SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&::SDL_GameControllerGetButton) GameControllerGetButton = nullptr;
    decltype(&::SDL_GameControllerGetAxis) GameControllerGetAxis = nullptr;
    decltype(&::SDL_GameControllerRumble) GameControllerRumble = nullptr;
};
