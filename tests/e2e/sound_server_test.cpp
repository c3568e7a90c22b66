// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player alone on a private PulseAudio or PipeWire server: a cue's sound reaches the
// sink, and how long after the cue its first sample is recorded. The delay is printed for the
// record; it is measured, not judged, here (it includes parec's own latency of about 10 ms).
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/sound_player.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/pulse_session.h"
#include "tests/support/missing.h"
#include "tests/support/wait.h"

class SoundServerTest : public ::testing::TestWithParam<SoundServer> {};

TEST_P(SoundServerTest, ACuesSoundReachesTheSinkSoonAfterTheCue) {
    if (const char* missing = missingForServer(GetParam())) {
        VELTRIX_SKIP_MISSING(missing);
    }
    if (!onPath("parec") || !onPath("pactl") || !onPath("sox")) {
        VELTRIX_SKIP_MISSING("parec and pactl (pulseaudio-utils) and sox");
    }
    PulseSession pulse(GetParam());
    ASSERT_TRUE(pulse.ok()) << "the private sound server did not start";
    pulse.enterAsClient();
    ASSERT_TRUE(pulse.startRecording());
    const std::vector<double> kick = soundAtSinkRate(VELTRIX_SOUNDS "/kick.wav");
    {
        SoundPlayer player;
        player.start();
        // The game runs: a tick every 50 ms.
        const auto tickFor = [&](int ms) {
            for (int t = 0; t < ms; t += 50) {
                player.gameRunning();
                QTest::qWait(50);
            }
        };
        player.gameRunning();
        ASSERT_TRUE(waitUntil([&] { return player.deviceOpen(); }));
        tickFor(300);
        std::vector<double> delaysMs;
        std::vector<double> likenesses;
        for (int i = 0; i < 5; ++i) {
            const std::size_t cueAt = pulse.recordedFrames();
            player.play(Cue::kick);
            tickFor(500);
            const std::vector<double> recording = pulse.recorded();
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
    pulse.stopRecording();
}

INSTANTIATE_TEST_SUITE_P(Servers, SoundServerTest,
                         ::testing::Values(SoundServer::pulseAudio, SoundServer::pipeWire),
                         [](const ::testing::TestParamInfo<SoundServer>& info) {
                             return std::string(serverName(info.param));
                         });
