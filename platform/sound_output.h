// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cues' sounds are played: the sound server's sample cache or SDL_mixer's device. Every
// call comes from the sound player's worker thread, one at a time.
#pragma once

#include "game/cue.h"

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Readies the output, the sounds loaded; false when it cannot play now.
    virtual bool open() = 0;
    // Starts the cue's sound over any other; nothing when not open.
    virtual void play(Cue cue) = 0;
    // Silences every sound at once.
    virtual void stop() = 0;
    // A sound may still be heard.
    virtual bool playing() = 0;
    virtual void close() = 0;
};
