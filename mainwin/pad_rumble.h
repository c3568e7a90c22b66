// SPDX-License-Identifier: GPL-3.0-or-later
// How a pad answers the cues it is felt for: strongly and briefly for a life lost, lightly for a
// goal. Rumble goes on whether sound is on or off.
#pragma once

#include <optional>

#include "game/cue.h"

struct PadRumble {
    int low;   // the low-frequency motor, 0 to 65535
    int high;  // the high-frequency motor
    int ms;
};

inline constexpr PadRumble strongRumble{0xFFFF, 0xC000, 200};
inline constexpr PadRumble lightRumble{0x2000, 0x6000, 120};

inline constexpr std::optional<PadRumble> rumbleFor(Cue cue) {
    switch (cue) {
    case Cue::crash:
    case Cue::offArena: return strongRumble;
    case Cue::goal: return lightRumble;
    default: return std::nullopt;
    }
}
