// SPDX-License-Identifier: GPL-3.0-or-later
// The real program heard through a real sound server, PulseAudio and PipeWire in turn: a private
// server with a null sink, recorded with parec while the game plays under Xvfb. Driving off the
// arena leaves that sound in the recording and, after M, silence; the game's streams carry its
// name, id and icon and no role; a volume set for Veltrix comes back at its next start and goes to
// no other program; and a server that dies mid-game leaves the game playing on, silent and without
// a word, and sound comes back with the server at the next game. So does a game with no device
// or server at all play on, silent.
#include <gtest/gtest.h>

#include <QImage>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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
const char* missingForListening(SoundServer server) {
    if (!onPath("Xvfb")) {
        return "Xvfb (package xvfb), the X server the game plays in";
    }
    if (const char* missing = missingForServer(server)) {
        return missing;
    }
    if (!onPath("parec") || !onPath("pactl")) {
        return "parec and pactl (package pulseaudio-utils), to record and ask the sound server";
    }
    if (!onPath("sox")) {
        return "sox (package sox), to convert the sounds the recording is matched against";
    }
    return nullptr;
}

// A sink input's block of `pactl list sink-inputs`, by its number.
struct SinkInput {
    int number;
    std::string text;
};

std::vector<SinkInput> sinkInputsOf(const std::string& listing) {
    std::vector<SinkInput> found;
    std::size_t at = listing.find("Sink Input #");
    while (at != std::string::npos) {
        const std::size_t next = listing.find("Sink Input #", at + 1);
        const std::string text = listing.substr(at, next == std::string::npos ? next : next - at);
        found.push_back({std::stoi(text.substr(12)), text});
        at = next;
    }
    return found;
}

bool isVeltrix(const SinkInput& input) {
    return input.text.find("application.name = \"Veltrix\"") != std::string::npos;
}

// The volume line of a sink input, "Volume: front-left: 19661 /  30% / ...".
std::string volumeOf(const SinkInput& input) {
    const std::size_t at = input.text.find("\tVolume:");
    return at == std::string::npos ? "" : input.text.substr(at, input.text.find('\n', at) - at);
}

class GameSoundTest : public ::testing::TestWithParam<SoundServer> {
protected:
    void SetUp() override {
        if (const char* missing = missingForListening(GetParam())) {
            VELTRIX_SKIP_MISSING(missing);
        }
        pulse.emplace(GetParam());
        ASSERT_TRUE(pulse->ok()) << "the private sound server did not start";
        ASSERT_TRUE(x.ok()) << "could not start Xvfb";
        work = fs::temp_directory_path() / ("veltrix-e2e-sound-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        startGame();
    }
    void TearDown() override {
        game.reset();
        pulse.reset();
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }

    void startGame() {
        game.reset();
        Environment env{"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb"};
        for (const std::string& e : pulse->clientEnvironment()) {
            env.push_back(e);
        }
        step("starting the game");
        game.emplace(std::vector<std::string>{VELTRIX_EXE}, work.string(), env);
        mainWindow = x.waitForWindow("Veltrix", {}, 20s);
        ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed";
        x.focus(*mainWindow);
    }

    // Drives up until a stream of the game's shows on the sink (the car leaves the arena), and
    // gives that stream to `seen` while it plays.
    bool whileAStreamOfTheGamePlays(const std::function<void(const SinkInput&)>& seen) {
        x.keyDown(XK_Up);
        bool found = false;
        for (int i = 0; i < 200 && !found; ++i) {
            for (const SinkInput& input : sinkInputsOf(pulse->sinkInputs())) {
                if (isVeltrix(input) && !found) {
                    seen(input);
                    found = true;
                }
            }
            std::this_thread::sleep_for(10ms);
        }
        x.keyUp(XK_Up);
        std::this_thread::sleep_for(1200ms);
        return found;
    }

    // Holds Up long enough for the car to drive off the top once (about 1.3 s from the centre),
    // not twice, then lets the sound play out.
    void driveOffOnce() {
        x.keyDown(XK_Up);
        std::this_thread::sleep_for(1900ms);
        x.keyUp(XK_Up);
        std::this_thread::sleep_for(1200ms);
    }

    std::optional<PulseSession> pulse;
    XSession x;
    fs::path work;
    std::optional<ChildProcess> game;
    std::optional<Window> mainWindow;
};

}  // namespace

TEST_P(GameSoundTest, DrivingOffTheArenaIsHeardAndAfterMIsNot) {
    ASSERT_TRUE(pulse->startRecording()) << "parec recorded nothing";
    step("F2");
    x.tap(XK_F2);
    std::string streams;
    ASSERT_TRUE(whileAStreamOfTheGamePlays([&](const SinkInput& input) { streams = input.text; }))
        << "no stream from the game: " << pulse->sinkInputs();
    EXPECT_NE(streams.find("application.id = \"org.veltrix.Veltrix\""), std::string::npos)
        << streams;
    EXPECT_NE(streams.find("application.icon_name = \"org.veltrix.Veltrix\""), std::string::npos)
        << streams;
    if (GetParam() == SoundServer::pipeWire) {
        EXPECT_EQ(streams.find("media.role"), std::string::npos) << streams;
    } else {
        // PulseAudio gives every sample it plays the role "event"; the game names the key its
        // restore keeps the volume by, as it would be without a role.
        EXPECT_NE(streams.find("module-stream-restore.id = "
                               "\"sink-input-by-application-id:org.veltrix.Veltrix\""),
                  std::string::npos)
            << streams;
    }

    const std::vector<double> offArena = soundAtSinkRate(VELTRIX_SOUNDS "/off-arena.wav");
    ASSERT_FALSE(offArena.empty());
    // A computer car may get in the way: then the car drives off on another try. Each try is a
    // new game, whose field has no computer cars yet.
    double best = 0;
    std::size_t heardUpTo = 0;
    for (int attempt = 1; attempt <= 3 && best < 0.9; ++attempt) {
        step("F2, and driving off the arena, try " + std::to_string(attempt));
        x.tap(XK_F2);
        const std::size_t from = pulse->recordedFrames();
        driveOffOnce();
        // Paused while the recording is looked at, which takes seconds in a sanitized build: the
        // computer cars could otherwise end the game meanwhile, and the game's end would sound
        // past M, with M typed into the high-score dialog.
        x.tap(XK_p);
        const std::vector<double> recording = pulse->recorded();
        heardUpTo = recording.size();
        for (const std::size_t at : onsets(recording)) {
            if (at >= from) {
                best = std::max(best, likeness(recording, at, offArena));
            }
        }
        x.tap(XK_p);
    }
    step("likeness to the off-the-arena sound " + std::to_string(best));
    EXPECT_GT(best, 0.9) << "the off-the-arena sound is not in the recording";

    step("M, and the same drive in a new game");
    x.tap(XK_m);
    x.tap(XK_F2);
    std::this_thread::sleep_for(300ms);
    const std::size_t mutedFrom = pulse->recordedFrames();
    driveOffOnce();
    const std::vector<double> recording = pulse->recorded();
    ASSERT_GT(recording.size(), mutedFrom);
    EXPECT_FALSE(anyAudible({recording.begin() + static_cast<long>(mutedFrom), recording.end()}))
        << "sound after M";
    EXPECT_GT(mutedFrom, heardUpTo);
    EXPECT_TRUE(game->running());
}

TEST_P(GameSoundTest, AServerThatDiesMidGameLeavesTheGamePlayingSilently) {
    const auto grabMain = [&] { return x.grab(*mainWindow); };
    step("F2");
    x.tap(XK_F2);
    std::this_thread::sleep_for(500ms);
    step("killing the sound server");
    pulse->kill();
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

    step("the server back, a pause past the output's close, and a new game: heard again");
    ASSERT_TRUE(pulse->start()) << "the sound server did not start again";
    x.tap(XK_p);
    std::this_thread::sleep_for(1500ms);
    x.tap(XK_F2);
    EXPECT_TRUE(whileAStreamOfTheGamePlays([](const SinkInput&) {}))
        << "no sound after the server came back";
    EXPECT_TRUE(game->running());
}

// The desktop's sound settings set a volume on one of the game's streams: the server keeps it for
// Veltrix, and gives it to the game's streams at its next start, and to no other program's,
// whatever that program's role.
TEST_P(GameSoundTest, AVolumeSetForVeltrixIsVeltrixsAlone) {
    step("F2, and 30 % for the game's stream while it plays");
    x.tap(XK_F2);
    std::string setOn;
    ASSERT_TRUE(whileAStreamOfTheGamePlays([&](const SinkInput& input) {
        setOn = input.text;
        EXPECT_TRUE(pulse->pactl({"set-sink-input-volume", std::to_string(input.number), "30%"}));
    })) << "no stream from the game";
    // The server keeps the volume once it has seen it on the stream.
    std::this_thread::sleep_for(1500ms);

    step("another program, of role \"game\", plays");
    const fs::path tone = work / "tone.wav";
    ASSERT_TRUE(runToEnd({"sox", "-n", "-r", "48000", "-c", "1", tone.string(), "synth", "3",
                          "sine", "440", "vol", "0.1"},
                         {}, std::nullopt, 10s));
    {
        ChildProcess other({"paplay", "--property=media.role=game",
                            "--property=application.name=Other", "--property=application.id=other",
                            tone.string()},
                           work.string(), pulse->clientEnvironment());
        std::string otherVolume;
        for (int i = 0; i < 200 && otherVolume.empty(); ++i) {
            for (const SinkInput& input : sinkInputsOf(pulse->sinkInputs())) {
                if (input.text.find("application.name = \"Other\"") != std::string::npos) {
                    otherVolume = volumeOf(input);
                }
            }
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_FALSE(otherVolume.empty()) << "paplay's stream never showed";
        EXPECT_EQ(otherVolume.find(" 30% "), std::string::npos) << otherVolume;
        step("the other program's volume: " + otherVolume);
    }

    step("the game again, started anew");
    startGame();
    x.tap(XK_F2);
    std::string volume;
    ASSERT_TRUE(whileAStreamOfTheGamePlays([&](const SinkInput& input) {
        // The server may set the kept volume just after the stream shows.
        for (int i = 0; i < 20; ++i) {
            for (const SinkInput& again : sinkInputsOf(pulse->sinkInputs())) {
                if (again.number == input.number) {
                    volume = volumeOf(again);
                }
            }
            if (volume.find(" 30% ") != std::string::npos) {
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
    })) << "no stream from the game";
    EXPECT_NE(volume.find(" 30% "), std::string::npos) << volume << "\nset on:\n" << setOn;
    step("the game's volume at its next start: " + volume);
}

INSTANTIATE_TEST_SUITE_P(Servers, GameSoundTest,
                         ::testing::Values(SoundServer::pulseAudio, SoundServer::pipeWire),
                         [](const ::testing::TestParamInfo<SoundServer>& info) {
                             return std::string(serverName(info.param));
                         });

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
