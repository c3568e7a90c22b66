// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cues' sounds are played: the sound server's sample cache or SDL_mixer's device. Every
// call comes from the sound player's worker thread, one at a time.
#pragma once

#include "game/cue.h"

class SoundOutput {
public:
    // What a try to open found.
    enum class Opened {
        yes,
        absent,      // nothing to play on here: the next output may be tried
        unanswered,  // a sound server is there but missed its deadline: nothing else is tried,
                     // since SDL's own driver would wait on that server the same way
    };

    virtual ~SoundOutput() = default;
    // Readies the output, the sounds loaded.
    virtual Opened open() = 0;
    // Starts the cue's sound over any other; nothing when not open.
    virtual void play(Cue cue) = 0;
    // Silences every sound at once.
    virtual void stop() = 0;
    // A sound may still be heard.
    virtual bool playing() = 0;
    // Since it opened, the output went away or missed a deadline: it plays nothing more, and is
    // to be closed and opened again.
    virtual bool lost() const { return false; }
    virtual void close() = 0;
};
