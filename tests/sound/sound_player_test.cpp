// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds as the mixer plays them, written to a file by SDL's disk audio driver: each cue
// sounds as its own sound, two at once both play, off silences at once and stays silent, the
// device closes a second after the game stops, and a missing mixer or device costs nothing.
#include <gtest/gtest.h>

#include <QResource>
#include <QTest>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "sound/mixer_output.h"
#include "sound/sound_player.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

constexpr int rate = MixerOutput::frequency;
// The mixer is what these tests hear; a sound server on the machine is not asked.
constexpr SoundOutputs mixerOnly{.server = false, .mixer = true};
constexpr int msToFrames(int ms) { return rate / 1000 * ms; }

// One channel of the mixed sound, as the disk driver wrote it (16-bit stereo, the left half).
using Samples = std::vector<double>;

Samples leftChannel(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    Samples left;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + i, 2);
        left.push_back(sample);
    }
    return left;
}

// The cue's sound converted to the device's rate and format, as the player hears it alone.
Samples expectedSound(Cue cue) {
    const QResource wav(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(cueName(cue))));
    SDL_AudioSpec stored{};  // the file's own rate and format
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* bytes = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (SDL_LoadWAV_RW(bytes, 1, &stored, &data, &length) == nullptr) {
        ADD_FAILURE() << "cannot read the sound of " << cueName(cue);
        return {};
    }
    SDL_AudioCVT cvt{};
    SDL_BuildAudioCVT(&cvt, stored.format, stored.channels, stored.freq, AUDIO_S16SYS, 2, rate);
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    SDL_ConvertAudio(&cvt);
    Samples left;
    for (int i = 0; i + 4 <= cvt.len_cvt; i += 4) {
        std::int16_t sample = 0;
        std::memcpy(&sample, buffer.data() + i, 2);
        left.push_back(sample);
    }
    return left;
}

Samples sum(const Samples& a, const Samples& b) {
    Samples s(std::max(a.size(), b.size()), 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = (i < a.size() ? a[i] : 0.0) + (i < b.size() ? b[i] : 0.0);
    }
    return s;
}

bool audible(double sample) { return std::abs(sample) > 8; }

// Where the next sound starts, from `from` on.
std::optional<std::size_t> onset(const Samples& mixed, std::size_t from) {
    for (std::size_t i = from; i < mixed.size(); ++i) {
        if (audible(mixed[i])) {
            return i;
        }
    }
    return std::nullopt;
}

// How alike the mixed sound from `at` is to a sound (1 is the same shape), searched a few frames
// either way, since converters may place the first sample differently.
double likeness(const Samples& mixed, std::size_t at, const Samples& sound) {
    double best = 0;
    for (int shift = -8; shift <= 8; ++shift) {
        double dot = 0, mm = 0, ss = 0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const long j = static_cast<long>(at + i) + shift;
            const double m = j >= 0 && static_cast<std::size_t>(j) < mixed.size() ? mixed[j] : 0.0;
            dot += m * sound[i];
            mm += m * m;
            ss += sound[i] * sound[i];
        }
        if (mm > 0 && ss > 0) {
            best = std::max(best, dot / std::sqrt(mm * ss));
        }
    }
    return best;
}

// How long the sound starting at `at` stays audible, in frames: up to the start of the first
// stretch of 50 ms of silence.
std::size_t audibleLength(const Samples& mixed, std::size_t at) {
    std::size_t last = at;
    for (std::size_t i = at; i < mixed.size() && i - last < static_cast<std::size_t>(msToFrames(50)); ++i) {
        if (audible(mixed[i])) {
            last = i;
        }
    }
    return last - at + 1;
}


class DiskSoundTest : public ::testing::Test {
protected:
    DiskSoundTest() {
        // SDL's disk driver plays into a file, in real time; no sound server is asked.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
        player.emplace(SoundPlayer::defaultLibrary(), mixerOnly);
        player->start();
        player->gameRunning();
        EXPECT_TRUE(waitUntil([&] { return player->deviceOpen(); }))
            << "the disk device did not open";
    }
    ~DiskSoundTest() override { unsetenv("SDL_DISKAUDIOFILE"); }

    std::filesystem::path output() const { return scratch.path() / "mixed.raw"; }
    // Plays on for a while, as ticks would keep the game running.
    void playOn(int ms) {
        for (int left = ms; left > 0; left -= 50) {
            player->gameRunning();
            QTest::qWait(std::min(left, 50));
        }
    }
    // Ends the player, which closes the device and so the file, and reads what was mixed.
    Samples mixed() {
        player.reset();
        return leftChannel(output());
    }

    ScratchDir scratch;
    std::optional<SoundPlayer> player;
};

}  // namespace

TEST_F(DiskSoundTest, EachCueSoundsAsItsOwnSound) {
    for (const CueSound& row : cueSounds) {
        const Cue cue = row.cue;
        player->play(cue);
        playOn(static_cast<int>(expectedSound(cue).size() * 1000 / rate) + 300);
    }
    const Samples out = mixed();
    std::size_t from = 0;
    for (const CueSound& row : cueSounds) {
        const Cue cue = row.cue;
        const std::optional<std::size_t> at = onset(out, from);
        ASSERT_TRUE(at.has_value()) << "no sound for " << cueName(cue);
        const Samples own = expectedSound(cue);
        const double ownLikeness = likeness(out, *at, own);
        EXPECT_GT(ownLikeness, 0.95) << cueName(cue);
        for (const CueSound& other : cueSounds) {
            if (other.cue != cue) {
                EXPECT_LT(likeness(out, *at, expectedSound(other.cue)), ownLikeness)
                    << cueName(cue) << " sounds like " << other.name;
            }
        }
        from = *at + own.size() + msToFrames(60);
    }
    EXPECT_FALSE(onset(out, from).has_value()) << "a sound no cue asked for";
}

TEST_F(DiskSoundTest, TwoCuesInOneTickBothPlay) {
    player->play(Cue::crash);
    player->play(Cue::kick);
    playOn(800);
    const Samples out = mixed();
    const std::optional<std::size_t> at = onset(out, 0);
    ASSERT_TRUE(at.has_value());
    const Samples crash = expectedSound(Cue::crash);
    const Samples both = sum(crash, expectedSound(Cue::kick));
    const double likeBoth = likeness(out, *at, both);
    EXPECT_GT(likeBoth, 0.95);
    EXPECT_GT(likeBoth, likeness(out, *at, crash) + 0.01) << "the kick was not heard";
}

TEST_F(DiskSoundTest, OffSilencesWhatPlaysAtOnceAndStaysSilentUntilOn) {
    player->play(Cue::gameOver);  // 1.26 s
    playOn(200);
    player->setOn(false);
    EXPECT_FALSE(player->on());
    player->play(Cue::goal);
    playOn(600);
    EXPECT_FALSE(player->deviceOpen());  // closed while off
    EXPECT_EQ(player->state(), SoundPlayer::State::closed);
    const Samples out = leftChannel(output());
    const std::optional<std::size_t> at = onset(out, 0);
    ASSERT_TRUE(at.has_value());
    // Cut within a buffer or two of being turned off.
    EXPECT_LT(audibleLength(out, *at), static_cast<std::size_t>(msToFrames(200 + 120)));
    EXPECT_LT(likeness(out, *at, expectedSound(Cue::goal)), 0.5);

    // On again: the device opens again while the game runs, and cues are heard.
    player->setOn(true);
    ASSERT_TRUE(waitUntil([&] { return player->deviceOpen(); }));
    player->play(Cue::target);
    playOn(600);
    const Samples again = mixed();
    const std::optional<std::size_t> target = onset(again, 0);
    ASSERT_TRUE(target.has_value());
    EXPECT_GT(likeness(again, *target, expectedSound(Cue::target)), 0.95);
}

TEST_F(DiskSoundTest, TheDeviceClosesASecondAfterTheGameStopsOnceNothingPlays) {
    playOn(300);
    ASSERT_TRUE(player->deviceOpen());
    // No tick from here: open for a second, then closed.
    QTest::qWait(SoundPlayer::idleCloseMs - 300);
    EXPECT_TRUE(player->deviceOpen());
    EXPECT_TRUE(waitUntil([&] { return player->state() == SoundPlayer::State::closed; }, 1000));

    // A game that runs again opens it again; a sound still playing a second after the last
    // tick keeps it open to the sound's end.
    player->gameRunning();
    ASSERT_TRUE(waitUntil([&] { return player->deviceOpen(); }));
    QTest::qWait(SoundPlayer::idleCloseMs - 400);
    player->play(Cue::gameOver);  // 1.26 s, ending 0.86 s after the device would have closed
    QTest::qWait(700);
    EXPECT_TRUE(player->deviceOpen()) << "closed under the game-over sound";
    EXPECT_TRUE(waitUntil([&] { return player->state() == SoundPlayer::State::closed; }, 1500));
    const Samples out = mixed();
    const std::optional<std::size_t> at = onset(out, 0);
    ASSERT_TRUE(at.has_value());
    EXPECT_GT(likeness(out, *at, expectedSound(Cue::gameOver)), 0.95) << "the sound was cut";
}

namespace {

// Standard error, caught into a file for as long as this lives.
class CaughtStderr {
public:
    explicit CaughtStderr(const std::filesystem::path& file) : file_(file) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* f = std::fopen(file.c_str(), "w");
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
    }
    ~CaughtStderr() { restore(); }
    std::string text() {
        restore();
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }
    std::filesystem::path file_;
    int saved_ = -1;
};

}  // namespace

TEST(SilentSoundTest, WithoutADeviceOrAMixerTheGameIsSilentAndSaysNothing) {
    ScratchDir scratch;
    const struct {
        const char* why;
        const char* driver;
        std::string library;
        SoundPlayer::State settles;
    } cases[] = {
        {"an audio driver SDL does not have", "veltrix-no-such-driver",
         SoundPlayer::defaultLibrary(), SoundPlayer::State::closed},
        // ALSA with no such card complains on standard error unless it is told not to.
        {"ALSA without its card", "alsa", SoundPlayer::defaultLibrary(),
         SoundPlayer::State::closed},
        {"no SDL_mixer", "dummy", "libveltrix-no-such-library.so.0", SoundPlayer::State::unavailable},
        {"a library that is not SDL_mixer", "dummy", "libm.so.6", SoundPlayer::State::unavailable},
    };
    setenv("ALSA_CARD", "veltrix-no-such-card", 1);
    for (const auto& c : cases) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        CaughtStderr caught(scratch.path() / "stderr.txt");
        {
            SoundPlayer player(c.library, mixerOnly);
            player.start();
            player.gameRunning();
            ASSERT_TRUE(waitUntil([&] {
                return player.state() == c.settles &&
                       (c.settles != SoundPlayer::State::closed || player.openFailed());
            })) << c.why;
            player.play(Cue::crash);  // nothing to play on, and no harm
            // Once failed, the device is not tried again while the game runs.
            for (int i = 0; i < 5; ++i) {
                player.gameRunning();
                QTest::qWait(20);
                EXPECT_EQ(player.state(), c.settles) << c.why;
            }
        }
        EXPECT_EQ(caught.text(), "") << c.why;
    }
    unsetenv("ALSA_CARD");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
