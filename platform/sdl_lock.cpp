// The one lock every call into SDL holds.
#include "platform/sdl_lock.h"

std::recursive_mutex& sdlLock() {
    static std::recursive_mutex lock;
    return lock;
}
