// The game's CPU while playing: the real main window runs a game at 20 ticks a second, its lives
// given back at every tick so that no game over stops it.
#include <QApplication>
#include <QTimer>

#include "bench/play_cpu.h"
#include "mainwin/application_setup.h"
#include "mainwin/game_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication();
    GameWindows windows;
    TFrmmain& Frmmain = windows.Frmmain;
    QObject::connect(Frmmain.Tmrgo, &QTimer::timeout, &Frmmain, [&] { Frmmain.state().lives = 3; });
    const CpuOverTicks cpu(*Frmmain.Tmrgo, playWarmTicks, playTicks);
    Frmmain.show();
    QTimer::singleShot(0, &Frmmain, [&] { Frmmain.newgame(); });
    return QApplication::exec();
}
