// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual pad inside the game's own process, for the end-to-end pad test: preloaded into the
// game with LD_PRELOAD, it attaches one of SDL's virtual pads once the game has started SDL's
// game controllers, and presses its buttons as the test asks over a pipe.
//
// SDL's virtual pads exist only in the process that attaches them. This library links the SDL
// that the game opens with dlopen under the same name, so the dynamic linker hands the game this
// very copy and the game reads the pad like a plugged-in one.
//
// VELTRIX_TEST_PAD_COMMANDS names a FIFO of lines "press BUTTON", "release BUTTON" and "tap
// BUTTON", with SDL's names for buttons ("a", "start", "dpup", ...). VELTRIX_TEST_PAD_REPLIES
// names a FIFO for the answers: "attached" once the game has opened the pad (or "no pad"), then for each command "read" once
// the game's SDL has read the change, or "unread" when it did not within a few seconds.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Waits, a few seconds at most, for a condition that the game's thread makes true.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A full game controller whose button n is the controller's button n, as SDL maps it itself.
SDL_Joystick* attachPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Veltrix preloaded test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* pad = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    if (pad != nullptr) {
        // Triggers rest at the bottom of their range (the joystick's lowest value).
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    return pad;
}

// Sets a button and waits until the game's poll has read it.
bool setButton(SDL_Joystick* pad, SDL_GameControllerButton button, Uint8 value) {
    return SDL_JoystickSetVirtualButton(pad, button, value) == 0 &&
           waitFor([&] { return SDL_JoystickGetButton(pad, button) == value; }, 5000ms);
}

bool obey(SDL_Joystick* pad, const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(
        space == std::string::npos ? "" : line.substr(space + 1).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
        return false;
    }
    if (verb == "press") {
        return setButton(pad, button, 1);
    }
    if (verb == "release") {
        return setButton(pad, button, 0);
    }
    return verb == "tap" && setButton(pad, button, 1) && setButton(pad, button, 0);
}

void serve(std::string commandsPath, std::string repliesPath) {
    // The game starts SDL's game controllers once its window is up; the pad comes after.
    const bool started = waitFor([] { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }, 60s);
    SDL_Joystick* pad = started ? attachPad() : nullptr;
    // A press before the game has opened the pad as a game controller would reach no one.
    if (pad != nullptr &&
        !waitFor([&] { return SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(pad)); },
                 10s)) {
        SDL_JoystickClose(pad);
        pad = nullptr;
    }
    FILE* commands = std::fopen(commandsPath.c_str(), "r");
    FILE* replies = std::fopen(repliesPath.c_str(), "w");
    if (commands == nullptr || replies == nullptr) {
        return;
    }
    std::fputs(pad != nullptr ? "attached\n" : "no pad\n", replies);
    std::fflush(replies);
    char buffer[256];
    while (pad != nullptr && std::fgets(buffer, sizeof buffer, commands) != nullptr) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        std::fputs(obey(pad, line) ? "read\n" : "unread\n", replies);
        std::fflush(replies);
    }
}

// Runs as the game is loaded, before its main: the pad waits on a thread of its own until the
// game has started SDL, and never holds up the game.
__attribute__((constructor)) void startPadThread() {
    const char* commands = std::getenv("VELTRIX_TEST_PAD_COMMANDS");
    const char* replies = std::getenv("VELTRIX_TEST_PAD_REPLIES");
    if (commands != nullptr && replies != nullptr) {
        std::thread(serve, std::string(commands), std::string(replies)).detach();
    }
}

}  // namespace
