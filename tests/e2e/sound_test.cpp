// The real program heard through a real sound server: a private PulseAudio with a null sink,
// recorded with parec while the game plays under Xvfb. Driving off the arena leaves that sound in
// the recording and, after M, silence; the game's stream carries its name and role; and a server
// that dies mid-game leaves the game playing on, silent and without a word; so does a game with
// no device or server at all.
#include <gtest/gtest.h>

#include <QImage>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/pulse_session.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The needs of a test that listens, or the reason it cannot.
const char* missingForListening() {
    if (!onPath("Xvfb")) {
        return "Xvfb (package xvfb), the X server the game plays in";
    }
    if (!onPath("pulseaudio")) {
        return "pulseaudio (package pulseaudio), the sound server the game is heard through";
    }
    if (!onPath("parec") || !onPath("pactl")) {
        return "parec and pactl (package pulseaudio-utils), to record and ask the sound server";
    }
    if (!onPath("sox")) {
        return "sox (package sox), to convert the sounds the recording is matched against";
    }
    return nullptr;
}

class GameSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* missing = missingForListening()) {
            VELTRIX_SKIP_MISSING(missing);
        }
        ASSERT_TRUE(pulse.ok()) << "the private sound server did not start";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb";
        work = fs::temp_directory_path() / ("veltrix-e2e-sound-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        Environment env{"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb"};
        for (const std::string& e : pulse.clientEnvironment()) {
            env.push_back(e);
        }
        step("starting the game");
        game.emplace(std::vector<std::string>{VELTRIX_EXE}, work.string(), env);
        mainWindow = x.waitForWindow("Veltrix", {}, 20s);
        ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed";
        x.focus(*mainWindow);
    }
    void TearDown() override {
        game.reset();
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }

    // Holds Up long enough for the car to drive off the top once (about 1.3 s from the centre),
    // not twice, then lets the sound play out.
    void driveOffOnce() {
        x.keyDown(XK_Up);
        std::this_thread::sleep_for(1900ms);
        x.keyUp(XK_Up);
        std::this_thread::sleep_for(1200ms);
    }

    // Waits for the game's stream on the server.
    bool streamShows() {
        for (int i = 0; i < 100; ++i) {
            if (pulse.sinkInputs().find("application.name = \"Veltrix\"") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    PulseSession pulse;
    XSession x;
    fs::path work;
    std::optional<ChildProcess> game;
    std::optional<Window> mainWindow;
};

}  // namespace

TEST_F(GameSoundTest, DrivingOffTheArenaIsHeardAndAfterMIsNot) {
    ASSERT_TRUE(pulse.startRecording()) << "parec recorded nothing";
    step("F2");
    x.tap(XK_F2);
    ASSERT_TRUE(streamShows()) << "no stream from the game: " << pulse.sinkInputs();
    const std::string streams = pulse.sinkInputs();
    EXPECT_NE(streams.find("media.role = \"game\""), std::string::npos) << streams;

    const std::vector<double> offArena = soundAtSinkRate(VELTRIX_SOUNDS "/off-arena.wav");
    ASSERT_FALSE(offArena.empty());
    // A computer car may get in the way first: then the car drives off on a second try.
    double best = 0;
    std::size_t heardUpTo = 0;
    for (int attempt = 1; attempt <= 2 && best < 0.9; ++attempt) {
        step("driving off the arena, try " + std::to_string(attempt));
        const std::size_t from = pulse.recordedFrames();
        driveOffOnce();
        const std::vector<double> recording = pulse.recorded();
        heardUpTo = recording.size();
        for (const std::size_t at : onsets(recording)) {
            if (at >= from) {
                best = std::max(best, likeness(recording, at, offArena));
            }
        }
    }
    step("likeness to the off-the-arena sound " + std::to_string(best));
    EXPECT_GT(best, 0.9) << "the off-the-arena sound is not in the recording";

    step("M, and the same drive");
    x.tap(XK_m);
    std::this_thread::sleep_for(300ms);
    const std::size_t mutedFrom = pulse.recordedFrames();
    driveOffOnce();
    const std::vector<double> recording = pulse.recorded();
    ASSERT_GT(recording.size(), mutedFrom);
    EXPECT_FALSE(anyAudible({recording.begin() + static_cast<long>(mutedFrom), recording.end()}))
        << "sound after M";
    EXPECT_GT(mutedFrom, heardUpTo);
    EXPECT_TRUE(game->running());
}

TEST_F(GameSoundTest, AServerThatDiesMidGameLeavesTheGamePlayingSilently) {
    const auto grabMain = [&] { return x.grab(*mainWindow); };
    step("F2");
    x.tap(XK_F2);
    ASSERT_TRUE(streamShows()) << "no stream from the game";
    step("killing the sound server");
    pulse.kill();
    std::this_thread::sleep_for(300ms);

    step("playing on: a drive off the arena, then pause for longer than a second and resume");
    driveOffOnce();
    x.tap(XK_p);
    std::this_thread::sleep_for(1500ms);  // the mixer closes; resuming tries the dead server
    x.tap(XK_p);
    step("P, twice: the ticks still paint");
    expectPauseBannerToggles(grabMain, [&] { x.tap(XK_p); });
    EXPECT_TRUE(game->running());
    // No message: the main window is the only one shown.
    int shown = 0;
    for (const XSession::Shown& w : x.shownWindows()) {
        shown += w.title == "Veltrix" ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << x.describeShown();
}

TEST(SilentGameTest, WithoutASoundDeviceOrServerTheGamePlaysAndSaysNothing) {
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    const fs::path work = fs::temp_directory_path() / ("veltrix-e2e-silent-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "run");
    fs::permissions(work / "run", fs::perms::owner_all);
    std::ofstream(work / "client.conf") << "autospawn = no\n";
    const struct {
        const char* why;
        Environment audio;
    } cases[] = {
        // ALSA complains on standard error about a card it cannot find, unless told not to.
        {"ALSA without its card", {"SDL_AUDIODRIVER=alsa", "ALSA_CARD=veltrix-no-such-card"}},
        {"no sound server", {"SDL_AUDIODRIVER=pulseaudio",
                             "PULSE_SERVER=unix:" + (work / "no-such-server").string(),
                             "PULSE_CLIENTCONFIG=" + (work / "client.conf").string()}},
        {"an audio driver SDL does not have", {"SDL_AUDIODRIVER=veltrix-no-such-driver"}},
    };
    for (const auto& c : cases) {
        step(std::string("starting the game: ") + c.why);
        Environment env{"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb",
                        "XDG_RUNTIME_DIR=" + (work / "run").string()};
        env.insert(env.end(), c.audio.begin(), c.audio.end());
        const fs::path said = work / "said.txt";
        {
            // Both of the game's outputs go to one file.
            ChildProcess game({"/bin/sh", "-c", "exec \"$0\" >\"$1\" 2>&1", VELTRIX_EXE, said.string()},
                              work.string(), env);
            const auto mainWindow = x.waitForWindow("Veltrix", {}, 20s);
            ASSERT_TRUE(mainWindow.has_value()) << c.why;
            x.focus(*mainWindow);
            x.tap(XK_F2);
            x.keyDown(XK_Up);  // off the top: a lost life, and its cue
            std::this_thread::sleep_for(1900ms);
            x.keyUp(XK_Up);
            x.tap(XK_p);
            std::this_thread::sleep_for(1300ms);  // past the mixer's close, then a try to open
            x.tap(XK_p);
            // The banner stays until the next tick paints over it, later on a busy machine.
            waitForFrame([&] { return x.grab(*mainWindow); },
                         [](const QImage& f) { return bannerInkPixels(f) < bannerInkThreshold; },
                         3s);
            expectPauseBannerToggles([&] { return x.grab(*mainWindow); }, [&] { x.tap(XK_p); });
            EXPECT_TRUE(game.running()) << c.why;
            int shown = 0;
            for (const XSession::Shown& w : x.shownWindows()) {
                shown += w.title == "Veltrix" ? 1 : 0;
            }
            EXPECT_EQ(shown, 1) << c.why << ": " << x.describeShown();
        }
        std::ifstream in(said);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(text, "") << c.why;
    }
    fs::remove_all(work);
}
