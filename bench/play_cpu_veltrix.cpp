// SPDX-License-Identifier: GPL-3.0-or-later
// The game's CPU while playing: the real main window runs a game at 20 ticks a second, its lives
// given back at every tick so that no game over stops it. With --full-screen the window asks for
// full screen as the desktop's command does, and play starts once the window manager has made it
// as large as its screen. With --sound-off the game plays with sound off, as after M.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <string_view>

#include "bench/play_cpu.h"
#include "mainwin/application_setup.h"
#include "mainwin/game_windows.h"
#include "sound/sound_environment.h"

int main(int argc, char** argv) {
    setSoundEnvironment();
    QApplication app(argc, argv);
    const bool fullScreen = argc > 1 && std::string_view(argv[1]) == "--full-screen";
    const bool soundOff = argc > 1 && std::string_view(argv[1]) == "--sound-off";
    setUpApplication();
    GameWindows windows;
    TFrmmain& Frmmain = windows.Frmmain;
    QObject::connect(Frmmain.Tmrgo, &QTimer::timeout, &Frmmain, [&] { Frmmain.state().lives = 3; });
    const CpuOverTicks cpu(*Frmmain.Tmrgo, playWarmTicks, playTicks);
    if (soundOff) {
        Frmmain.sound().setOn(false);
    }
    if (!fullScreen) {
        Frmmain.show();
        QTimer::singleShot(0, &Frmmain, [&] { Frmmain.newgame(); });
        return QApplication::exec();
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
    return QApplication::exec();
}
