// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under Xvfb closed while its sound device is sick: a private PulseAudio or
// PipeWire stopped with SIGSTOP at each step of play, or a stand-in SDL_mixer whose open never
// returns (found first through LD_LIBRARY_PATH under SDL_mixer's own name). Closing the window
// ends the process within a second, whatever the device does.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/e2e/progress.h"
#include "tests/e2e/pulse_session.h"
#include "tests/e2e/sick_server.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"
#include "tests/support/stalled_mixer_gate.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A private folder to start the game in, its score tables and runtime folder inside.
struct WorkFolder {
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "veltrix-e2e-sick-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no folder for the game");
        }
        path = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

class SickQuit {
protected:
    // False when its window never showed.
    bool startGame(const Environment& audio) {
        Environment env{"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb"};
        env.insert(env.end(), audio.begin(), audio.end());
        step("starting the game");
        game.emplace(std::vector<std::string>{VELTRIX_EXE}, work.path.string(), env);
        mainWindow = x.waitForWindow("Veltrix", {}, 20s);
        if (mainWindow) {
            x.focus(*mainWindow);
        }
        return mainWindow.has_value();
    }

    // So many seconds of play, a new game every few seconds so that none ends meanwhile.
    void play(int seconds) {
        step(std::to_string(seconds) + " s of play");
        for (int played = 0; played < seconds; played += 3) {
            std::this_thread::sleep_for(std::chrono::seconds(std::min(3, seconds - played)));
            x.tap(XK_F2);
        }
    }

    void expectClosingEndsTheGameWithinASecond(const std::string& what) {
        step("closing the window");
        const auto start = Clock::now();
        x.askToClose(*mainWindow);
        const bool ended = game->waitForSuccess(1s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        step("closing took " + std::to_string(took.count()) + " ms" + (ended ? "" : " and more"));
        if (!ended) {
            // For the record: how much longer, within a bound.
            const bool later = game->waitForSuccess(10s);
            const auto all =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            ADD_FAILURE() << what << ": the game had not ended 1 s after its window was closed; "
                          << (later ? "it ended after " + std::to_string(all.count()) + " ms"
                                    : "nor " + std::to_string(all.count()) + " ms after");
        }
    }

    XSession x;
    WorkFolder work;
    std::optional<ChildProcess> game;
    std::optional<Window> mainWindow;
};

class SickServerQuitTest : public SickQuit, public ::testing::TestWithParam<SickCase> {
protected:
    void SetUp() override {
        if (!onPath("Xvfb")) {
            VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
        }
        if (const char* missing = missingForServer(GetParam().server)) {
            VELTRIX_SKIP_MISSING(missing);
        }
        if (!onPath("pactl")) {
            VELTRIX_SKIP_MISSING("pactl (package pulseaudio-utils), to ask the sound server");
        }
        pulse.emplace(GetParam().server);
        ASSERT_TRUE(pulse->ok()) << "the private sound server did not start";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    }
    void TearDown() override {
        game.reset();
        pulse.reset();
    }

    // The game's sounds are in the server's cache once its output opened.
    bool uploaded() {
        for (int i = 0; i < 100; ++i) {
            const std::optional<std::string> samples = pulse->pactl({"list", "samples", "short"});
            if (samples && !samples->empty()) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    bool aStreamOfTheGamePlays() {
        for (int i = 0; i < 300; ++i) {
            if (pulse->sinkInputs().find("application.name = \"Veltrix\"") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    std::optional<PulseSession> pulse;
};

}  // namespace

TEST_P(SickServerQuitTest, ClosingTheWindowEndsTheGameWithinASecond) {
    const SickCase c = GetParam();
    if (c.step == SickStep::beforeStart) {
        pulse->freeze();
    }
    ASSERT_TRUE(startGame(pulse->clientEnvironment())) << "the main window never showed";
    step("F2");
    x.tap(XK_F2);
    if (c.step != SickStep::beforeStart) {
        ASSERT_TRUE(uploaded()) << "the game's sounds never reached the server's cache";
        if (c.step == SickStep::whileACuePlays) {
            x.keyDown(XK_Up);  // off the top of the arena, and its sound
            const bool playing = aStreamOfTheGamePlays();
            if (playing) {
                pulse->freeze();
            }
            x.keyUp(XK_Up);
            ASSERT_TRUE(playing) << "no stream from the game: " << pulse->sinkInputs();
        } else {
            pulse->freeze();
        }
        step("SIGSTOP to the server");
        if (c.step == SickStep::atSoundOff) {
            x.tap(XK_m);
        }
    }
    if (c.step != SickStep::atQuitting) {
        play(c.playSeconds);
    }
    expectClosingEndsTheGameWithinASecond(caseName(c));
}

INSTANTIATE_TEST_SUITE_P(Steps, SickServerQuitTest, ::testing::ValuesIn(sickCases(2)),
                         [](const ::testing::TestParamInfo<SickCase>& info) {
                             return caseName(info.param);
                         });

class StalledMixerQuitTest : public SickQuit, public ::testing::Test {};

TEST_F(StalledMixerQuitTest, ClosingTheWindowEndsTheGameWithinASecondWhileTheOpenWaits) {
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    StalledMixerGate gate;
    fs::create_directories(work.path / "run");
    fs::permissions(work.path / "run", fs::perms::owner_all);
    std::ofstream(work.path / "client.conf") << "autospawn = no\n";
    // No sound server, so the mixer is what the game tries.
    ASSERT_TRUE(startGame({"LD_LIBRARY_PATH=" VELTRIX_STALLED_MIXER_FOLDER, gate.environmentEntry(),
                           "XDG_RUNTIME_DIR=" + (work.path / "run").string(),
                           "PULSE_SERVER=unix:" + (work.path / "no-such-server").string(),
                           "PULSE_CLIENTCONFIG=" + (work.path / "client.conf").string()}))
        << "the main window never showed";
    step("F2");
    x.tap(XK_F2);
    ASSERT_TRUE(gate.waitUntilWaiting(10s, [] { std::this_thread::sleep_for(10ms); }))
        << "the stand-in mixer's open was never called";
    play(2);
    expectClosingEndsTheGameWithinASecond("a mixer whose open waits");
    game.reset();
}
