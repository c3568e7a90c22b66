// SPDX-License-Identifier: GPL-3.0-or-later
// Attaching SDL's virtual pad and changing its buttons and axes.
#include "tests/platform/virtual_pad.h"

#include "tests/support/wait.h"

// The rumble callback and its userdata are set only when canRumble is true, so a pad made without
// it gives SDL no way to rumble it.
VirtualPad::VirtualPad(bool asGameController, bool canRumble) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    if (canRumble) {
        desc.userdata = this;
        desc.Rumble = &VirtualPad::rumble;
    }
    if (asGameController) {
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // As many axes and buttons as the controller layer defines, all enabled by the masks. For
        // example, with N buttons, (1u << N) - 1 sets bits 0 to N-1.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // Every button and axis: the pad's button n is the controller's button n.
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Veltrix test pad";
    } else {
        // Unknown type with two axes and four buttons.
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 2;
        desc.nbuttons = 4;
        desc.name = "Veltrix test joystick";
    }
    // A negative index means the attach failed. joystick_ then stays null, attached() reports
    // false, and every change below returns false.
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ >= 0) {
        joystick_ = SDL_JoystickOpen(deviceIndex_);
    }
    if (joystick_ != nullptr && asGameController) {
        // Triggers rest at the bottom of their range, before the game first reads the pad.
        for (const auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
            // joystickValue(trigger, 0) is -32768, the bottom of the joystick range.
            SDL_JoystickSetVirtualAxis(joystick_, trigger, joystickValue(trigger, 0));
        }
    }
}

Sint16 VirtualPad::joystickValue(SDL_GameControllerAxis axis, Sint16 value) {
    // SDL maps a trigger's whole joystick range onto the controller's 0 to 32767.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // The arithmetic runs in int, so it cannot overflow before the cast. 0 becomes -32768,
        // 16383 becomes -2, and 32767 becomes 32766.
        return static_cast<Sint16>(value * 2 - 32768);
    }
    return value;
}

VirtualPad::~VirtualPad() { unplug(); }

// SDL hands back the userdata set in the constructor, which is this pad. Returning 0 reports the
// rumble as done.
int SDLCALL VirtualPad::rumble(void* pad, Uint16 low, Uint16 high) {
    static_cast<VirtualPad*>(pad)->rumbles.push_back({low, high});
    return 0;
}

bool VirtualPad::setButton(SDL_GameControllerButton button, Uint8 value) {
    if (joystick_ == nullptr || SDL_JoystickSetVirtualButton(joystick_, button, value) != 0) {
        return false;
    }
    // Ends only once the game's poll has read the new state, or when waitUntil gives up.
    return waitUntil([&] { return SDL_JoystickGetButton(joystick_, button) == value; });
}

bool VirtualPad::press(SDL_GameControllerButton button) { return setButton(button, 1); }
bool VirtualPad::release(SDL_GameControllerButton button) { return setButton(button, 0); }

// Returns as soon as SDL accepts the change; nothing waits for it to be read.
bool VirtualPad::pressUnread(SDL_GameControllerButton button) {
    return joystick_ != nullptr && SDL_JoystickSetVirtualButton(joystick_, button, 1) == 0;
}

bool VirtualPad::click(SDL_GameControllerButton button) {
    // The release is not tried if the press was never read.
    return press(button) && release(button);
}

bool VirtualPad::setAxis(SDL_GameControllerAxis axis, Sint16 value) {
    // Compared in joystick units, since that is what SDL_JoystickGetAxis returns.
    const Sint16 raw = joystickValue(axis, value);
    if (joystick_ == nullptr || SDL_JoystickSetVirtualAxis(joystick_, axis, raw) != 0) {
        return false;
    }
    return waitUntil([&] { return SDL_JoystickGetAxis(joystick_, axis) == raw; });
}

void VirtualPad::unplug() {
    // A second call does nothing, so the destructor can follow an explicit unplug.
    if (joystick_ == nullptr) {
        return;
    }
    // The instance ID is taken while the handle is still open; after the close it is the only way
    // to find the device.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // The device index may have moved since the pad was attached.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}
