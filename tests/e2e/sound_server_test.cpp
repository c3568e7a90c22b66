// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player alone on a private PulseAudio or PipeWire server: a cue's sound reaches the
// sink, and how long after the cue its first sample is recorded. The delay is printed for the
// record; it is measured, not judged, here (it includes parec's own latency of about 10 ms).
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "sound/sound_player.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/pulse_session.h"
#include "tests/support/missing.h"
#include "tests/support/wait.h"

class SoundServerTest : public ::testing::TestWithParam<SoundServer> {
protected:
    void SetUp() override {
        if (const char* missing = missingForServer(GetParam())) {
            VELTRIX_SKIP_MISSING(missing);
        }
        if (!onPath("parec") || !onPath("pactl") || !onPath("sox")) {
            VELTRIX_SKIP_MISSING("parec and pactl (pulseaudio-utils) and sox");
        }
        pulse.emplace(GetParam());
        ASSERT_TRUE(pulse->ok()) << "the private sound server did not start";
        pulse->enterAsClient();
        ASSERT_TRUE(pulse->startRecording());
    }
    void TearDown() override {
        if (pulse) {
            pulse->stopRecording();
        }
    }

    // The game runs: a tick every 50 ms.
    static void tickFor(SoundPlayer& player, int ms) {
        for (int t = 0; t < ms; t += 50) {
            player.gameRunning();
            QTest::qWait(50);
        }
    }

    std::optional<PulseSession> pulse;
};

TEST_P(SoundServerTest, ACuesSoundReachesTheSinkSoonAfterTheCue) {
    const std::vector<double> kick = soundAtSinkRate(VELTRIX_SOUNDS "/kick.wav");
    {
        SoundPlayer player;
        player.start();
        const auto tickFor = [&](int ms) { SoundServerTest::tickFor(player, ms); };
        player.gameRunning();
        ASSERT_TRUE(waitUntil([&] { return player.deviceOpen(); }));
        tickFor(300);
        std::vector<double> delaysMs;
        std::vector<double> likenesses;
        for (int i = 0; i < 5; ++i) {
            const std::size_t cueAt = pulse->recordedFrames();
            player.play(Cue::kick);
            tickFor(500);
            const std::vector<double> recording = pulse->recorded();
            std::optional<std::size_t> heard;
            for (const std::size_t at : onsets(recording)) {
                if (at >= cueAt && !heard) {
                    heard = at;
                }
            }
            ASSERT_TRUE(heard.has_value()) << "the kick was not heard";
            likenesses.push_back(likeness(recording, *heard, kick));
            delaysMs.push_back(static_cast<double>(*heard - cueAt) * 1000.0 / PulseSession::rate);
        }
        // A machine busy with other work may break one sound up (an underrun of the server's
        // buffer); most of them come through whole.
        std::sort(likenesses.begin(), likenesses.end());
        EXPECT_GT(likenesses[likenesses.size() / 2], 0.9) << "the kicks did not sound as the kick";
        std::string record;
        for (const double d : delaysMs) {
            record += std::to_string(static_cast<int>(d)) + " ";
        }
        step("cue to onset, ms: " + record);
        RecordProperty("cueToOnsetMs", record);
    }
}

// Turning sound off silences at once a sound the server is playing: the game's end, 1.26 s long,
// is cut short. The server may still deliver what its sink had mixed ahead, so silence is looked
// for from a short while after.
TEST_P(SoundServerTest, OffCutsShortASoundTheServerIsPlaying) {
    SoundPlayer player;
    player.start();
    player.gameRunning();
    ASSERT_TRUE(waitUntil([&] { return player.deviceOpen(); }));
    tickFor(player, 300);
    const std::size_t cueAt = pulse->recordedFrames();
    player.play(Cue::gameOver);
    tickFor(player, 300);
    std::vector<double> recording = pulse->recorded();
    ASSERT_TRUE(anyAudible({recording.begin() + static_cast<long>(cueAt), recording.end()}))
        << "the game's end was not heard";

    player.setOn(false);
    tickFor(player, 150);
    const std::size_t offAt = pulse->recordedFrames();
    tickFor(player, 800);  // past the sound's end, had it played on
    recording = pulse->recorded();
    // PipeWire's monitor records nothing while nothing plays, so no frames at all is silence too.
    ASSERT_GE(recording.size(), offAt);
    EXPECT_FALSE(anyAudible({recording.begin() + static_cast<long>(offAt), recording.end()}))
        << "the game's end played on after sound was turned off";
}

INSTANTIATE_TEST_SUITE_P(Servers, SoundServerTest,
                         ::testing::Values(SoundServer::pulseAudio, SoundServer::pipeWire),
                         [](const ::testing::TestParamInfo<SoundServer>& info) {
                             return std::string(serverName(info.param));
                         });
