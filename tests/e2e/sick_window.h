// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window as the sick-device tests make it: the one place that says what sound
// outputs and mixer library it is handed.
#pragma once

#include <optional>
#include <string>

#include "mainwin/frmmain.h"

inline void makeMainWindow(std::optional<TFrmmain>& window,
                           const std::string& mixerLibrary = SoundPlayer::defaultLibrary()) {
    window.emplace(Gamepads::defaultLibrary(), mixerLibrary);
}
