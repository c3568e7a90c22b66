// SPDX-License-Identifier: GPL-3.0-or-later
// The one lock every call into SDL holds.
#include "platform/sdl_lock.h"

std::recursive_timed_mutex& sdlLock() {
    static std::recursive_timed_mutex lock;
    return lock;
}
