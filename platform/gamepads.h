// SPDX-License-Identifier: GPL-3.0-or-later
// Every game pad that SDL's game-controller layer knows, plugged in before or during a game, read
// by position (the south button is the south button on every layout). The pads act only while a
// window of the game is active; switching to another program or unplugging a pad lets go of what
// it held.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gamepad_listener.h"

struct SdlRuntime;
struct _SDL_GameController;

class Gamepads final : public QObject {
public:
    // How often SDL is asked about pads while no tick asks: twice a second for one being plugged
    // in, and ten times a second while one is connected and a window of the game is active, so
    // that Start resumes a paused game within a tenth of a second.
    static constexpr int hotPlugIntervalMs = 500;
    static constexpr int padIntervalMs = 100;
    // A stick counts as pushed past a third of its travel, a trigger past a third of its own.
    static constexpr int stickDeadZone = 32767 / 3;
    static constexpr int triggerThreshold = 32767 / 3;

    // Nothing is loaded until start. The library is SDL 2's runtime unless a test names another.
    explicit Gamepads(GamepadListener& listener, std::string library = defaultLibrary());
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Loads SDL and starts watching for pads. Where SDL cannot be loaded or started this returns
    // false and nothing more happens: no message, no timer.
    bool start();
    bool running() const { return sdl_ != nullptr; }
    // Start was tried and SDL could not start.
    bool unavailable() const { return unavailable_; }
    // While a game runs the tick reads the pads just before each tick, on its own wake-up; the
    // pads' own look then waits until the ticks stop, and comes a look's interval after the last.
    void pollBeforeTick();
    // How long the game waits between two looks of the pads' own at them now.
    int pollIntervalMs() const { return timer_.interval(); }
    // The looks at the pads so far, and those of them the pads' own timer woke the game for.
    int polls() const { return polls_; }
    int ownPolls() const { return ownPolls_; }
    // The pads open now.
    int connected() const { return static_cast<int>(pads_.size()); }
    // Every pad that can rumbles for this long, its low- and high-frequency motors at these
    // strengths (0 to 65535); a pad without rumble does nothing.
    void rumble(int low, int high, int ms);

    static std::string defaultLibrary();

private:
    struct Pad {
        int instance;
        _SDL_GameController* controller;
    };
    struct Rumble {
        int low;
        int high;
        int ms;
    };

    void poll();
    void activationChanged();
    void setPace();
    void open(int deviceIndex);
    void close(int instance);
    // Adds the button to those pressed in this read.
    void pressButton(int button);
    PadDirections heldNow() const;
    void closeAll();
    void startRumble(const Rumble& rumble);

    GamepadListener& listener_;
    std::string library_;
    std::unique_ptr<SdlRuntime> sdl_;
    std::vector<Pad> pads_;
    bool unavailable_ = false;
    std::vector<PadButton> pressed_;  // in this read, kept to spare an allocation each read
    QTimer timer_;
    int polls_ = 0;
    int ownPolls_ = 0;
};
