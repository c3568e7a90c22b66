// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start, as the program makes it, ending at the main window's first painted frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "mainwin/application_setup.h"
#include "mainwin/game_windows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication();

    GameWindows windows;
    const FirstFrame firstFrame(windows.Frmmain);
    windows.Frmmain.show();
    return QApplication::exec();
}
