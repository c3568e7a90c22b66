// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window in this process (offscreen) playing on a sick sound device: a private
// PulseAudio or PipeWire stopped with SIGSTOP at each step of play, one killed and started again,
// and a stand-in mixer whose open never answers. Whatever the device does, the tick keeps its 20 a
// second with no gap of a device's wait (tick_watch.h), M changes the speaker glyph and F2 starts
// a game at once, and once the server is back the next game is heard, recorded through the
// server's monitor. The computer cars are kept from ending a game while it is watched (each tick
// gives the lives back).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/pulse_session.h"
#include "tests/e2e/sick_server.h"
#include "tests/e2e/sick_window.h"
#include "tests/e2e/tick_watch.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/stalled_mixer_gate.h"
#include "tests/support/wait.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* missingForRecording(SoundServer server) {
    if (const char* missing = missingForServer(server)) {
        return missing;
    }
    if (!onPath("parec") || !onPath("pactl") || !onPath("sox")) {
        return "parec and pactl (package pulseaudio-utils) and sox (package sox), to record the "
               "sound server and match what it played";
    }
    return nullptr;
}

std::chrono::milliseconds timed(const std::function<void()>& what) {
    const auto start = Clock::now();
    what();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The window and its high-score dialog, shown, with the game's tick watched.
class SickDeviceWindow : public ::testing::Test {
protected:
    ~SickDeviceWindow() override {
        high.reset();
        window.reset();
    }

    void showWindow(const std::string& mixerLibrary = SoundPlayer::defaultLibrary()) {
        makeMainWindow(window, mixerLibrary);
        high.emplace();
        window->setHighScoreDialog(*high);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
        ticks.emplace(*window->Tmrgo);
        QObject::connect(window->Tmrgo, &QTimer::timeout, &*window, [this] {
            if (window->state().lives > 0) {
                window->state().lives = 3;
            }
        });
    }

    QImage glyph() const { return window->btnsound->icon().pixmap(20, 20).toImage(); }

    // So many whole seconds of play, the tick counted throughout, driving off the arena every two
    // seconds: each drive asks for a cue, further apart than the wait for a server's answer.
    void playAndCountTicks(int seconds, const std::string& what) {
        step(what + ": " + std::to_string(seconds) + " s of play");
        const Clock::time_point from = Clock::now();
        for (int played = 0; played < seconds; played += 2) {
            window->state().carx = -50.0;  // the next tick drives off the arena
            QTest::qWait(std::min(2, seconds - played) * 1000);
        }
        QTest::qWait(300);
        const TickWatch::Seen seen = ticks->since(from, seconds);
        step(seen.text());
        expectSteadyTicks(seen, what);
    }

    // M twice, each changing the speaker glyph at once, then F2, a new game at once.
    void expectMAndF2Answer(const std::string& what) {
        for (int press = 1; press <= 2; ++press) {
            const QImage before = glyph();
            const bool wasOn = window->sound().on();
            const auto took = timed([&] { QTest::keyClick(&*window, 'm'); });
            EXPECT_NE(glyph(), before) << what << ": M, press " << press;
            EXPECT_NE(window->sound().on(), wasOn) << what << ": M, press " << press;
            EXPECT_LE(took.count(), 100) << what << ": M took " << took.count() << " ms";
        }
        window->state().score = 777;
        const auto took = timed([&] { QTest::keyClick(&*window, Qt::Key_F2); });
        EXPECT_EQ(window->state().score, 0) << what << ": F2 started no game";
        EXPECT_TRUE(window->Tmrgo->isActive()) << what;
        EXPECT_LE(took.count(), 100) << what << ": F2 took " << took.count() << " ms";
    }

    std::optional<TFrmmain> window;
    std::optional<TFrmhigh> high;
    std::optional<TickWatch> ticks;
    ScratchDir scratch;
};

// The window on a private server, and the off-the-arena sound heard through it.
class SickServerWindow : public SickDeviceWindow {
protected:
    void startServer(SoundServer server) {
        if (const char* missing = missingForRecording(server)) {
            VELTRIX_SKIP_MISSING(missing);
        }
        pulse.emplace(server);
        ASSERT_TRUE(pulse->ok()) << "the private sound server did not start";
        pulse->enterAsClient();
        offArena = soundAtSinkRate(VELTRIX_SOUNDS "/off-arena.wav");
        ASSERT_FALSE(offArena.empty());
    }

    // Drives off the arena in the game that runs, once the output is open, until the sound is
    // recorded or the time is up: how like the sound the best of what was heard is.
    double offArenaHeardWithin(std::chrono::milliseconds timeout) {
        if (!pulse->startRecording()) {
            ADD_FAILURE() << "parec recorded nothing";
            return 0;
        }
        const auto until = Clock::now() + timeout;
        double best = 0;
        while (Clock::now() < until && best < 0.9) {
            if (!window->sound().deviceOpen()) {
                QTest::qWait(50);
                continue;
            }
            const std::size_t from = pulse->recordedFrames();
            window->state().carx = -50.0;  // the next tick drives off the arena
            QTest::qWait(1300);
            const std::vector<double> recording = pulse->recorded();
            for (const std::size_t at : onsets(recording)) {
                if (at >= from) {
                    best = std::max(best, likeness(recording, at, offArena));
                }
            }
        }
        step("likeness to the off-the-arena sound " + std::to_string(best));
        return best;
    }

    // How many streams of the game, not among `before`, the server plays within 1.5 s.
    std::size_t newStreamsSoon(const std::vector<int>& before) {
        std::set<int> seen;
        const auto until = Clock::now() + 1500ms;
        while (Clock::now() < until) {
            for (const int stream : pulse->streamsOf("Veltrix")) {
                if (std::find(before.begin(), before.end(), stream) == before.end()) {
                    seen.insert(stream);
                }
            }
            QTest::qWait(20);
        }
        return seen.size();
    }

    std::optional<PulseSession> pulse;
    std::vector<double> offArena;
};

class SickServerWindowTest : public SickServerWindow,
                             public ::testing::WithParamInterface<SickCase> {};

// Quitting is looked at with the real program (sick_server_quit_test.cpp); here every other step.
std::vector<SickCase> casesBeforeQuitting() {
    std::vector<SickCase> cases;
    for (const SickCase& c : sickCases(3)) {
        if (c.step != SickStep::atQuitting) {
            cases.push_back(c);
        }
    }
    return cases;
}

}  // namespace

TEST_P(SickServerWindowTest, TheGameKeepsItsTickAndKeysAndSoundsAgainAfterSIGCONT) {
    const SickCase c = GetParam();
    const std::string what = caseName(c);
    std::vector<int> playingAtTheStop;
    startServer(c.server);
    if (c.step == SickStep::beforeStart) {
        pulse->freeze();
    }
    showWindow();
    step("F2");
    QTest::keyClick(&*window, Qt::Key_F2);
    if (c.step != SickStep::beforeStart) {
        ASSERT_TRUE(waitUntil([&] { return window->sound().deviceOpen(); }, 10000))
            << "the sounds were never uploaded";
        if (c.step == SickStep::whileACuePlays) {
            ASSERT_TRUE(pulse->startRecording()) << "parec recorded nothing";
            const std::size_t from = pulse->recordedFrames();
            window->state().carx = -50.0;
            ASSERT_TRUE(waitUntil([&] {
                const std::vector<double> r = pulse->recorded();
                return r.size() > from &&
                       anyAudible({r.begin() + static_cast<long>(from), r.end()});
            })) << "the off-the-arena sound never began";
        }
        step("SIGSTOP to the server");
        playingAtTheStop = pulse->streamsOf("Veltrix");
        pulse->freeze();
        if (c.step == SickStep::atSoundOff) {
            QTest::keyClick(&*window, 'm');
            EXPECT_FALSE(window->sound().on());
        }
    }
    playAndCountTicks(c.playSeconds, what);
    expectMAndF2Answer(what);

    step("SIGCONT to the server, and the next game");
    pulse->thaw();
    // Of the cues asked for during the stop, at most the one sent before the game noticed plays.
    const std::size_t late = newStreamsSoon(playingAtTheStop);
    step(std::to_string(late) + " streams of the game after SIGCONT");
    EXPECT_LE(late, 1u) << what << ": cues asked for while the server was stopped played after it";
    if (!window->sound().on()) {
        QTest::keyClick(&*window, 'm');
    }
    QTest::keyClick(&*window, Qt::Key_F2);
    EXPECT_GT(offArenaHeardWithin(10s), 0.9) << what << ": the next game after SIGCONT was silent";
}

INSTANTIATE_TEST_SUITE_P(Steps, SickServerWindowTest, ::testing::ValuesIn(casesBeforeQuitting()),
                         [](const ::testing::TestParamInfo<SickCase>& info) {
                             return caseName(info.param);
                         });

class ServerDiesWindowTest : public SickServerWindow,
                             public ::testing::WithParamInterface<SoundServer> {};

TEST_P(ServerDiesWindowTest, KilledMidGameAndStartedAgainTheNextGameIsHeardWithoutM) {
    startServer(GetParam());
    showWindow();
    step("F2, and the off-the-arena sound heard");
    QTest::keyClick(&*window, Qt::Key_F2);
    ASSERT_GT(offArenaHeardWithin(10s), 0.9) << "the game was not heard before the server died";

    step("the server killed mid-game and started again");
    pulse->kill();
    ASSERT_TRUE(pulse->start()) << "the sound server did not start again";
    ASSERT_TRUE(window->Tmrgo->isActive()) << "the game no longer runs";
    step("F2 while the game still runs");
    QTest::keyClick(&*window, Qt::Key_F2);
    EXPECT_GT(offArenaHeardWithin(10s), 0.9) << "the next game was silent";
    EXPECT_TRUE(window->sound().on());
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerDiesWindowTest,
                         ::testing::Values(SoundServer::pulseAudio, SoundServer::pipeWire),
                         [](const ::testing::TestParamInfo<SoundServer>& info) {
                             return std::string(serverName(info.param));
                         });

// The mixer is reached with no sound server there, and its open never returns until the gate is
// let go, at the end of the test (before the window goes).
class StalledMixerWindowTest : public SickDeviceWindow {
protected:
    StalledMixerWindowTest() {
        gate.enter();
        const std::string clientConfig = (scratch.path() / "client.conf").string();
        std::ofstream(clientConfig) << "autospawn = no\n";
        setenv("PULSE_CLIENTCONFIG", clientConfig.c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + (scratch.path() / "no-such-server").string()).c_str(), 1);
    }
    ~StalledMixerWindowTest() override {
        gate.release();
    }

    StalledMixerGate gate;
};

TEST_F(StalledMixerWindowTest, AnOpenThatNeverReturnsHoldsNeitherTheTickNorTheKeys) {
    showWindow(VELTRIX_STALLED_MIXER);
    step("F2");
    QTest::keyClick(&*window, Qt::Key_F2);
    ASSERT_TRUE(gate.waitUntilWaiting(10s, [] { QTest::qWait(10); }))
        << "the stand-in mixer's open was never called";
    playAndCountTicks(3, "a mixer whose open waits");
    expectMAndF2Answer("a mixer whose open waits");
}
