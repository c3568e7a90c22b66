// SPDX-License-Identifier: GPL-3.0-or-later
// Veltrix: the program's start.
#include <QApplication>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "mainwin/application_setup.h"
#include "mainwin/data_folder.h"
#include "mainwin/game_windows.h"
#include "platform/modal_message.h"
#include "sound/sound_environment.h"
#include "sound/sound_player.h"

int main(int argc, char** argv) {
    setSoundEnvironment();  // before Qt's first thread
    QApplication app(argc, argv);
    setUpApplication();

    // Started from a terminal, the tables stay in the directory the game was started in. The
    // menu entry asks for the player's data folder instead, since a menu's working directory is
    // whatever the desktop chose.
    const QStringList options = QApplication::arguments().mid(1);
    if (options == QStringList{QStringLiteral("--data-folder")}) {
        const auto error =
            enterDataFolder(playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        if (error) {
            std::cerr << "veltrix: " << *error << '\n';
            showErrorReport(nullptr, QString::fromStdString(*error));  // no window yet
            return EXIT_FAILURE;
        }
    } else if (!options.isEmpty()) {
        std::cerr << "usage: veltrix [--data-folder]\n";
        return 2;
    }

    int status = 0;
    {
        GameWindows windows;
        windows.Frmmain.show();
        status = QApplication::exec();  // nothing is saved at exit
    }
    // The windows are closed and the tables saved. A sound device that never answered keeps the
    // sound's thread past the quit bound: the process ends here, so that no static destructor
    // runs under that thread.
    if (SoundPlayer::threadLeftBehind()) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}
