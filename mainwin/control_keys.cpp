// SPDX-License-Identifier: GPL-3.0-or-later
// The control keys' presses and releases, with the auto-repeat noise dropped.
#include "mainwin/control_keys.h"

namespace {
// Each arrow's index here is its index into keyHeld_, padHeld_ and pendingRelease_. The order
// left, up, right, down is also padHold's array order and update's switch order.
constexpr std::array<int, 4> arrows{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
}

ControlKeys::ControlKeys(TGameState& state, bool waitForRepeatPairs)
    : state_(state), waitForRepeatPairs_(waitForRepeatPairs) {
    for (int i = 0; i < 4; ++i) {
        QTimer& timer = pendingRelease_[static_cast<std::size_t>(i)];
        timer.setSingleShot(true);
        timer.setInterval(releaseGraceMs);
        // When the grace ends with no press, the release counts and the key is let go; a pad
        // holding the same direction still keeps the flag set.
        connect(&timer, &QTimer::timeout, this, [this, i] {
            keyHeld_[static_cast<std::size_t>(i)] = false;
            update(i);
        });
    }
}

int ControlKeys::indexOf(int key) {
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (arrows[i] == key) {
            return static_cast<int>(i);
        }
    }
    // Not an arrow: press and release then return false and touch nothing.
    return -1;
}

void ControlKeys::update(int index) {
    const auto i = static_cast<std::size_t>(index);
    // Either hold keeps the flag: left released on the keyboard while the pad holds left leaves
    // keyleft true.
    const bool held = keyHeld_[i] || padHeld_[i];
    switch (index) {
    case 0: state_.keyleft = held; break;
    case 1: state_.keyup = held; break;
    case 2: state_.keyright = held; break;
    default: state_.keydown = held; break;
    }
}

bool ControlKeys::press(int key) {
    const int i = indexOf(key);
    if (i < 0) {
        return false;
    }
    // A press within the grace cancels the waiting release, so a release-press repeat pair never
    // clears the flag.
    pendingRelease_[static_cast<std::size_t>(i)].stop();
    keyHeld_[static_cast<std::size_t>(i)] = true;
    update(i);
    return true;
}

bool ControlKeys::release(int key, bool autoRepeat) {
    const int i = indexOf(key);
    if (i < 0) {
        return false;
    }
    if (autoRepeat) {
        return true;  // the press of the pair follows
    }
    if (waitForRepeatPairs_) {
        // A release waits out the grace before counting; start restarts a timer already running.
        pendingRelease_[static_cast<std::size_t>(i)].start();
    } else {
        keyHeld_[static_cast<std::size_t>(i)] = false;
        update(i);
    }
    return true;
}

void ControlKeys::releaseKeys() {
    for (int i = 0; i < 4; ++i) {
        // Stopping the timers keeps a release still waiting from firing after the keys are
        // cleared.
        pendingRelease_[static_cast<std::size_t>(i)].stop();
        keyHeld_[static_cast<std::size_t>(i)] = false;
        update(i);
    }
}

void ControlKeys::padHold(const std::array<bool, 4>& held) {
    for (int i = 0; i < 4; ++i) {
        padHeld_[static_cast<std::size_t>(i)] = held[static_cast<std::size_t>(i)];
        update(i);
    }
}

void ControlKeys::reapplyPads() {
    for (int i = 0; i < 4; ++i) {
        // Directions no pad holds are left as the game set them.
        if (padHeld_[static_cast<std::size_t>(i)]) {
            update(i);
        }
    }
}
