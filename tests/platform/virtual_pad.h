// SPDX-License-Identifier: GPL-3.0-or-later
// A pad that SDL's game-controller layer treats as a real one, attached in the test's own process,
// so the game's SDL sees it through its own mapping. Each change waits until the game's SDL has
// read it: SDL updates a pad's state only when the game polls, and handles the events of that
// poll in the same call.
#pragma once

#include <SDL.h>

#include <vector>

class VirtualPad {
public:
    // A full game controller; with asGameController false, a bare joystick with no mapping.
    // A pad that can rumble records each rumble the game asks of it.
    explicit VirtualPad(bool asGameController = true, bool canRumble = true);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }

    // Each returns whether the game's SDL read the change within a few seconds.
    bool press(SDL_GameControllerButton button);
    bool release(SDL_GameControllerButton button);
    // Pressed until read, then released until read.
    bool click(SDL_GameControllerButton button);
    // Pressed now, without waiting: the game's next look at the pads reads it, whenever that
    // comes. False where SDL refused the change.
    bool pressUnread(SDL_GameControllerButton button);
    // The value as the game controller reports it: -32768 to 32767 for a stick, 0 (at rest) to
    // 32767 for a trigger.
    bool setAxis(SDL_GameControllerAxis axis, Sint16 value);
    // The pad is pulled out, whatever it holds.
    void unplug();

    // The strengths of its two motors, each time the game set them; 0, 0 when a rumble ends.
    struct Rumble {
        Uint16 low;
        Uint16 high;
        bool operator==(const Rumble&) const = default;
    };
    std::vector<Rumble> rumbles;

private:
    static Sint16 joystickValue(SDL_GameControllerAxis axis, Sint16 value);
    bool setButton(SDL_GameControllerButton button, Uint8 value);
    static int SDLCALL rumble(void* pad, Uint16 low, Uint16 high);

    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
