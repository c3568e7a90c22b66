// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server that is there but never answers, as a stopped or swapped-out one looks to its
// clients: a socket that takes the connection and reads nothing. The player gives up on it within
// its own deadline, says nothing, does not fall back on SDL's driver (which would wait on the same
// server), and quitting is not held by it.
#include <gtest/gtest.h>

#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "sound/server_samples.h"
#include "sound/sound_player.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

using Clock = std::chrono::steady_clock;

// Listens at a path, and never accepts or reads: the kernel completes each connection, and the
// client's first request waits for ever.
class SilentServer {
public:
    explicit SilentServer(const std::filesystem::path& path) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        listening_ = socket_ >= 0 &&
                     ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                     ::listen(socket_, 16) == 0;
        setenv("PULSE_SERVER", ("unix:" + path.string()).c_str(), 1);
    }
    ~SilentServer() {
        unsetenv("PULSE_SERVER");
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening() const { return listening_; }

private:
    int socket_ = -1;
    bool listening_ = false;
};

int msSince(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class SilentServerTest : public ::testing::Test {
protected:
    SilentServerTest() : server(scratch.path() / "native") {
        EXPECT_TRUE(server.listening());
        // Were the mixer tried, SDL's disk driver would make this file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mixed().c_str(), 1);
    }
    ~SilentServerTest() override {
        unsetenv("SDL_DISKAUDIOFILE");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::filesystem::path mixed() const { return scratch.path() / "mixed.raw"; }

    ScratchDir scratch;
    SilentServer server;
};

// How long past its deadline an open may take: libpulse's thread to start and stop.
constexpr int slackMs = 500;

}  // namespace

TEST_F(SilentServerTest, TheServerIsGivenUpWithinItsDeadlineAndTheMixerIsNotTried) {
    SoundPlayer player;
    player.start();
    const Clock::time_point start = Clock::now();
    player.gameRunning();
    ASSERT_TRUE(waitUntil(
        [&] {
            player.gameRunning();
            return player.openFailed();
        },
        ServerSamples::deadline.count() + slackMs))
        << "still waiting for the server after " << msSince(start) << " ms";
    EXPECT_EQ(player.state(), SoundPlayer::State::closed);
    EXPECT_FALSE(std::filesystem::exists(mixed())) << "the mixer was opened on SDL's driver";
    player.play(Cue::crash);  // nothing to play on, and no harm
    EXPECT_EQ(player.state(), SoundPlayer::State::closed);
}

TEST_F(SilentServerTest, QuittingWhileTheServerIsAskedTakesAtMostTheQuitBound) {
    std::optional<SoundPlayer> player(std::in_place);
    player->start();
    player->gameRunning();
    ASSERT_TRUE(waitUntil([&] { return player->state() == SoundPlayer::State::opening; }));
    const Clock::time_point start = Clock::now();
    player.reset();
    EXPECT_LT(msSince(start), SoundPlayer::quitWaitMs + 100);
    // The thread left behind ends on its own deadline, before the test program does.
    QTest::qWait(2 * ServerSamples::deadline.count() + slackMs);
}

TEST_F(SilentServerTest, TheServerAloneIsGivenUpWithinItsDeadline) {
    const std::optional<PulseRuntime> pa = PulseRuntime::load();
    if (!pa) {
        GTEST_SKIP() << "missing: libpulse0";
    }
    const std::optional<CueSoundTable> sounds = CueSoundTable::load();
    ASSERT_TRUE(sounds.has_value());
    ServerSamples samples(*pa, *sounds, [] {});
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(samples.open(), SoundOutput::Opened::unanswered);
    EXPECT_LT(msSince(start), ServerSamples::deadline.count() + slackMs);
    EXPECT_FALSE(samples.lost());
}
