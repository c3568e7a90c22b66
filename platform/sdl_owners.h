// SPDX-License-Identifier: GPL-3.0-or-later
// SDL is one library in the process for the pads and the sounds, and it is safe to start or stop
// one of its subsystems only while no other thread is inside SDL. Each subsystem has one owner:
// the window's thread sets every hint and starts and stops the pads' subsystems, and the sound's
// thread alone starts the audio subsystem and calls the mixer. The window starts the pads before
// the sound's thread exists; these turns keep the two apart after that without a lock, so that
// the window's thread never waits for a sound device: whoever finds SDL taken does without.
#pragma once

namespace sdlOwners {

// The pads' owner is about to start or stop the pads' subsystems; false while the sound's
// thread may be inside SDL (then the pads leave SDL as it is).
bool padsTakeTurn();
void padsDone();

// The sound's thread is about to start SDL's audio; false while the pads start or stop (then it
// stays silent until it tries again). The turn is the sound's until it has stopped SDL's audio.
bool soundTakesTurn();
void soundDone();

}  // namespace sdlOwners
