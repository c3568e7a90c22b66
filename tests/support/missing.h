// SPDX-License-Identifier: GPL-3.0-or-later
// Skips that say why. A test that cannot run because the machine lacks something (root, a second
// user, a tool) says what in one line starting "missing: "; a test skipped by design in some
// builds says "on purpose: ". Under CI (CI=true) a lack fails the test instead, so CI cannot pass
// on a machine that silently left a check out.
#pragma once

#include <cstdlib>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

inline bool runByCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// Whether a program of that name is on PATH, as execvp would find it.
inline bool onPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        std::error_code error;
        const std::filesystem::path candidate =
            std::filesystem::path(folder.empty() ? "." : std::string(folder)) / program;
        if (std::filesystem::is_regular_file(candidate, error) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

// Ends the test: skipped with "missing: <what>", or failed with it under CI.
#define VELTRIX_SKIP_MISSING(what)                                                              \
    do {                                                                                        \
        if (runByCi()) {                                                                        \
            FAIL() << "missing: " << what << " (under CI a missing need fails the run)";       \
        }                                                                                       \
        GTEST_SKIP() << "missing: " << what;                                                    \
    } while (false)

// Ends the test, skipped by design in this build.
#define VELTRIX_SKIP_ON_PURPOSE(why) GTEST_SKIP() << "on purpose: " << why
