// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests say when each step starts, so a run that hangs shows where, and what they
// saw, for the record.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// Each line carries the seconds since the first one.
inline void step(const std::string& what) {
    static const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "[e2e %5.1f s] %s\n", since.count(), what.c_str());
}
