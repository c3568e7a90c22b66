// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one function in a library the game opened itself with dlopen.
#pragma once

#include <dlfcn.h>

// Sets `function` to the library's function of that name; false when the library has none.
template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}
