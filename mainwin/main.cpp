// SPDX-License-Identifier: GPL-3.0-or-later
// Veltrix: the program's start.
#include <QApplication>
#include <QStringList>

#include <cstdlib>
#include <iostream>

#include "mainwin/application_setup.h"
#include "mainwin/data_folder.h"
#include "mainwin/game_windows.h"
#include "platform/modal_message.h"
#include "platform/sound_environment.h"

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

    GameWindows windows;
    windows.Frmmain.show();
    return QApplication::exec();  // nothing is saved at exit
}
