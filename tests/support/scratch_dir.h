// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh, empty working directory for one test, so files never leak between tests.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// Made on construction and entered as the current working directory; on destruction the old
// one comes back and the scratch directory goes with everything in it. It is reachable by the
// unprivileged user the score-file tests switch to.
class ScratchDir {
public:
    ScratchDir() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltrix-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error(std::string("no scratch directory: ") + std::strerror(errno));
        }
        path_ = pattern;
        std::filesystem::permissions(path_, std::filesystem::perms(0755));
        std::filesystem::current_path(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        // A test may have taken the write bit away to see a save refused.
        std::filesystem::permissions(path_, std::filesystem::perms(0755), ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
