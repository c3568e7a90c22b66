// SPDX-License-Identifier: GPL-3.0-or-later
// The game's CPU while playing: the real main window runs a game at 20 ticks a second, its lives
// given back at every tick so that no game over stops it. The cars come from a fixed seed and the
// player's car is driven off the arena once a second at fixed ticks, so every run plays the same
// game and sounds the same cues; each cue of the measured stretch is printed with its tick
// ("cue 21 off-arena"), and their count ("cues N"). With --full-screen the window asks for full
// screen as the desktop's command does, and play starts once the window manager has made it as
// large as its screen. With --sound-off the game plays with sound off, as after M.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/play_cpu.h"
#include "high/frmhigh.h"
#include "mainwin/application_setup.h"
#include "mainwin/frmmain.h"
#include "sound/sound_environment.h"

namespace {

constexpr std::uint64_t benchSeed = 20240601;
constexpr int driveOffEveryTicks = 20;

// The cues of one tick, read from what the tick changed. The car is only ever driven off and
// put back standing, and the ball is placed clear of it, so it never kicks the ball nor scores
// a goal: lives go only with crashes and drives off the arena.
class CueLog {
public:
    explicit CueLog(TGameState& s) : s_(s) {}

    // After the tick's Dojob: notes its cues, gives the lives back, and sets up the next drive off.
    void afterTick() {
        ++tick_;
        const bool measured = tick_ > playWarmTicks && tick_ <= playWarmTicks + playTicks;
        for (int lost = 0; lost < 3 - s_.lives; ++lost) {
            note(measured, lost == 0 && drivingOff_ ? "off-arena" : "crash");
        }
        if (s_.level != level_) {
            note(measured, "level");
        }
        if (s_.ballon && !ballOn_) {
            note(measured, "target");
        }
        s_.lives = 3;
        level_ = s_.level;
        ballOn_ = s_.ballon;
        drivingOff_ = tick_ >= playWarmTicks && (tick_ - playWarmTicks) % driveOffEveryTicks == 0;
        if (drivingOff_) {
            s_.carx = -50.0;  // the next tick drives off the arena
        }
    }

    void print() const {
        for (const auto& [tick, name] : cues_) {
            std::printf("cue %d %s\n", tick, name);
        }
        std::printf("cues %zu\n", cues_.size());
    }

private:
    void note(bool measured, const char* name) {
        if (measured) {
            cues_.emplace_back(tick_, name);
        }
    }

    TGameState& s_;
    int tick_ = 0;
    std::int32_t level_ = 0;
    bool ballOn_ = false;
    bool drivingOff_ = false;
    std::vector<std::pair<int, const char*>> cues_;
};

}  // namespace

int main(int argc, char** argv) {
    setSoundEnvironment();
    QApplication app(argc, argv);
    const bool fullScreen = argc > 1 && std::string_view(argv[1]) == "--full-screen";
    const bool soundOff = argc > 1 && std::string_view(argv[1]) == "--sound-off";
    setUpApplication();
    TFrmmain Frmmain(Gamepads::defaultLibrary(), SoundPlayer::defaultLibrary(), SoundOutputs{},
                      benchSeed);
    TFrmhigh Frmhigh;
    Frmmain.setHighScoreDialog(Frmhigh);
    CueLog cues(Frmmain.state());
    QObject::connect(Frmmain.Tmrgo, &QTimer::timeout, &Frmmain, [&] { cues.afterTick(); });
    const CpuOverTicks cpu(*Frmmain.Tmrgo, playWarmTicks, playTicks);
    if (soundOff) {
        Frmmain.sound().setOn(false);
    }
    int status = 0;
    if (!fullScreen) {
        Frmmain.show();
        QTimer::singleShot(0, &Frmmain, [&] { Frmmain.newgame(); });
        status = QApplication::exec();
        cues.print();
        return status;
    }
    Frmmain.showFullScreen();
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &Frmmain, [&] {
        if (Frmmain.size() == Frmmain.screen()->size()) {
            poll.stop();
            Frmmain.newgame();
        } else if (waited.elapsed() > 10000) {
            std::fprintf(stderr, "the window manager did not make the window full screen\n");
            QApplication::exit(1);
        }
    });
    poll.start();
    status = QApplication::exec();
    cues.print();
    return status;
}
