// SPDX-License-Identifier: GPL-3.0-or-later
// SDL is one library for the pads and the sounds, and it promises no safety between threads for
// starting a subsystem, setting a hint or polling: every call into it, from the window's thread
// (the pads) or the sound's worker (the mixer), is made holding this lock. The worker holds it for
// one call at a time; the window's thread waits for it a bounded while only, and skips a look at
// the pads rather than wait longer for a sound device that is slow to open.
#pragma once

#include <chrono>
#include <mutex>

std::recursive_timed_mutex& sdlLock();

inline constexpr std::chrono::milliseconds sdlLockWait{100};
