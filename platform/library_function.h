// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a library the game opens itself with dlopen, and finding its functions.
#pragma once

#include <dlfcn.h>

#include <optional>

// Sets `function` to the library's function of that name; false when the library has none.
template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// Opens the library and lets `findAll(handle, runtime)` find every function the runtime holds;
// nothing when the library is missing or lacks one (then it is some other library of that name,
// and is closed again). A library found is never closed: SDL, the mixer and libpulse keep state in
// their libraries for as long as the game runs.
template <typename Runtime, typename FindAll>
std::optional<Runtime> loadLibrary(const char* name, FindAll findAll) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    Runtime runtime;
    if (!findAll(handle, runtime)) {
        dlclose(handle);
        return std::nullopt;
    }
    return runtime;
}
