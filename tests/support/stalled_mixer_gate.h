// SPDX-License-Identifier: GPL-3.0-or-later
// The test's side of the stalled stand-in for SDL_mixer (stalled_mixer.cpp): the gate its open
// waits on, in a folder of the test's own. Going out of scope lets the open go.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

class StalledMixerGate {
public:
    StalledMixerGate() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "veltrix-stalled-mixer-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no folder for the stalled mixer's gate");
        }
        folder_ = pattern;
    }
    ~StalledMixerGate() {
        release();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StalledMixerGate(const StalledMixerGate&) = delete;
    StalledMixerGate& operator=(const StalledMixerGate&) = delete;

    // For a program the test starts; enter() sets it in this process.
    std::string environmentEntry() const { return "VELTRIX_STALLED_MIXER_GATE=" + gate().string(); }
    void enter() const { setenv("VELTRIX_STALLED_MIXER_GATE", gate().c_str(), 1); }

    // Whether an open has begun waiting, within the timeout.
    template <typename Wait>
    bool waitUntilWaiting(std::chrono::milliseconds timeout, Wait wait) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!std::filesystem::exists(gate().string() + ".waiting")) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            wait();
        }
        return true;
    }
    void release() const { std::ofstream(gate()) << "go\n"; }

private:
    std::filesystem::path gate() const { return folder_ / "gate"; }
    std::filesystem::path folder_;
};
