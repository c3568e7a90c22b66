// SDL is one library for the pads and the sounds, and it promises no safety between threads for
// starting a subsystem, setting a hint or polling: every call into it, from the window's thread
// (the pads) or the sound's worker (the mixer), is made holding this lock. The window's thread
// only ever tries it, and skips a look at the pads rather than wait for the sound.
#pragma once

#include <mutex>

std::recursive_mutex& sdlLock();
