// SPDX-License-Identifier: GPL-3.0-or-later
// The application's name, desktop file name and icon, set once at the program's start.
#include "mainwin/application_setup.h"

#include <QApplication>
#include <QString>

#include "mainwin/game_icon.h"
#include "platform/app_title.h"
#include "platform/game_identity.h"
#include "platform/player_language.h"

void setUpApplication() {
    QApplication::setApplicationName(applicationTitle());
    // A Wayland desktop matches the windows to the menu entry by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(gameDesktopId));
    QApplication::setWindowIcon(gameIcon());
    usePlayersLanguage();
}
