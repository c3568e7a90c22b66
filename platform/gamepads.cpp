// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pads through SDL: hot-plugging, the buttons by where they sit, and the directions
// held.
#include "platform/gamepads.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/app_title.h"
#include "platform/sdl_owners.h"
#include "platform/sdl_runtime.h"

namespace {

// SDL's buttons by where they sit.
struct ButtonPlace {
    SDL_GameControllerButton button;
    PadButton place;
};
constexpr ButtonPlace buttonPlaces[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::south},
    {SDL_CONTROLLER_BUTTON_B, PadButton::east},
    {SDL_CONTROLLER_BUTTON_X, PadButton::west},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::north},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
    {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::guide},  // the logo button, where the pad has one
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::leftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::rightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

// A window of the game has the keyboard; none does while the player is in another program.
bool gameIsActive() { return QApplication::activeWindow() != nullptr; }

}  // namespace

std::string Gamepads::defaultLibrary() { return SdlRuntime::library; }

Gamepads::Gamepads(GamepadListener& listener, std::string library)
    : listener_(listener), library_(std::move(library)) {
    timer_.setInterval(hotPlugIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        ++ownPolls_;
        poll();
    });
}

Gamepads::~Gamepads() {
    if (sdl_ == nullptr) {
        return;
    }
    closeAll();
    // Where the sound's thread may still be in SDL (a device that never answered), SDL is left
    // as it is: the program is ending.
    if (sdlOwners::padsTakeTurn()) {
        sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        sdlOwners::padsDone();
    }
}

bool Gamepads::start() {
    if (sdl_ != nullptr) {
        return true;
    }
    std::optional<SdlRuntime> sdl = SdlRuntime::load(library_);
    if (!sdl || !sdlOwners::padsTakeTurn()) {
        unavailable_ = true;
        return false;
    }
    // Buttons by where they sit, not by the letter printed on them.
    sdl->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SIGINT and SIGTERM end the game as before, instead of becoming SDL events nobody reads.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL has no window of its own to judge focus by; whether the game is active is decided here.
    sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Every hint is set here, the sound's too, before the sound's thread starts SDL's audio: the
    // desktop shows the mixer's stream by these names (its id and the absent role come from the
    // environment set at the program's start).
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, applicationTitle().toUtf8().constData());
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sounds");
    const bool started = sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    sdlOwners::padsDone();
    if (!started) {
        unavailable_ = true;
        return false;
    }
    sdl_ = std::make_unique<SdlRuntime>(*sdl);
    // Leaving the game lets go at once, and coming back picks up what is held, not at the next
    // poll.
    connect(qApp, &QApplication::focusChanged, this, &Gamepads::activationChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Gamepads::activationChanged);
    poll();  // the pads already plugged in
    timer_.start();
    return true;
}

void Gamepads::pollBeforeTick() {
    if (sdl_ == nullptr) {
        return;
    }
    poll();
    // Started again at every tick, the timer never fires while the ticks come: no wake-up of its
    // own, and a look of its own soon after the last tick.
    timer_.start();
}

void Gamepads::poll() {
    ++polls_;
    pressed_.clear();
    SDL_Event event;
    while (sdl_->PollEvent(&event) == 1) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (gameIsActive()) {
                pressButton(event.cbutton.button);
            }
            break;
        default: break;  // joystick events, and everything else SDL might send
        }
    }
    listener_.padsRead(pressed_, heldNow());
    setPace();
}

void Gamepads::activationChanged() {
    pressed_.clear();
    listener_.padsRead(pressed_, heldNow());
    setPace();
}

void Gamepads::setPace() {
    // Quick only while a pad can act.
    const int interval = !pads_.empty() && gameIsActive() ? padIntervalMs : hotPlugIntervalMs;
    if (timer_.interval() != interval) {
        timer_.setInterval(interval);
    }
}

void Gamepads::open(int deviceIndex) {
    const int instance = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
    const bool known = std::any_of(pads_.begin(), pads_.end(),
                                   [instance](const Pad& pad) { return pad.instance == instance; });
    if (instance < 0 || known) {
        return;
    }
    if (_SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex)) {
        pads_.push_back({instance, controller});
    }
}

void Gamepads::close(int instance) {
    const auto pad = std::find_if(pads_.begin(), pads_.end(),
                                  [instance](const Pad& p) { return p.instance == instance; });
    if (pad != pads_.end()) {
        sdl_->GameControllerClose(pad->controller);
        pads_.erase(pad);
    }
}

void Gamepads::closeAll() {
    for (const Pad& pad : pads_) {
        sdl_->GameControllerClose(pad.controller);
    }
    pads_.clear();
}

void Gamepads::rumble(int low, int high, int ms) { startRumble({low, high, ms}); }

void Gamepads::startRumble(const Rumble& r) {
    for (const Pad& pad : pads_) {
        // SDL ends the rumble itself when the time is up, as it polls.
        sdl_->GameControllerRumble(pad.controller, static_cast<Uint16>(r.low),
                                   static_cast<Uint16>(r.high), static_cast<Uint32>(r.ms));
    }
}

void Gamepads::pressButton(int button) {
    for (const ButtonPlace& b : buttonPlaces) {
        if (b.button == button) {
            pressed_.push_back(b.place);
        }
    }
}

PadDirections Gamepads::heldNow() const {
    PadDirections held{};
    if (sdl_ == nullptr || !gameIsActive()) {
        return held;
    }
    for (const Pad& pad : pads_) {
        const auto button = [&](SDL_GameControllerButton b) {
            return sdl_->GameControllerGetButton(pad.controller, b) != 0;
        };
        const auto axis = [&](SDL_GameControllerAxis a) {
            return static_cast<int>(sdl_->GameControllerGetAxis(pad.controller, a));
        };
        const int x = axis(SDL_CONTROLLER_AXIS_LEFTX);
        const int y = axis(SDL_CONTROLLER_AXIS_LEFTY);  // negative is up
        held[0] = held[0] || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -stickDeadZone;
        held[1] = held[1] || button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -stickDeadZone ||
                  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > triggerThreshold;
        held[2] = held[2] || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > stickDeadZone;
        held[3] = held[3] || button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > stickDeadZone ||
                  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > triggerThreshold;
    }
    return held;
}
