// The control keys' presses and releases, with the auto-repeat noise dropped.
#include "mainwin/control_keys.h"

namespace {
constexpr std::array<int, 4> arrows{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
}

ControlKeys::ControlKeys(TGameState& state, bool waitForRepeatPairs)
    : state_(state), waitForRepeatPairs_(waitForRepeatPairs) {
    for (int i = 0; i < 4; ++i) {
        QTimer& timer = pendingRelease_[static_cast<std::size_t>(i)];
        timer.setSingleShot(true);
        timer.setInterval(releaseGraceMs);
        connect(&timer, &QTimer::timeout, this, [this, i] { flag(i) = false; });
    }
}

int ControlKeys::indexOf(int key) {
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (arrows[i] == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool& ControlKeys::flag(int index) {
    switch (index) {
    case 0: return state_.keyleft;
    case 1: return state_.keyup;
    case 2: return state_.keyright;
    default: return state_.keydown;
    }
}

bool ControlKeys::press(int key) {
    const int i = indexOf(key);
    if (i < 0) {
        return false;
    }
    pendingRelease_[static_cast<std::size_t>(i)].stop();
    flag(i) = true;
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
        pendingRelease_[static_cast<std::size_t>(i)].start();
    } else {
        flag(i) = false;
    }
    return true;
}

void ControlKeys::releaseAll() {
    for (int i = 0; i < 4; ++i) {
        pendingRelease_[static_cast<std::size_t>(i)].stop();
        flag(i) = false;
    }
}
