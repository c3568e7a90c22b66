// SPDX-License-Identifier: GPL-3.0-or-later
// Ties the high-score dialog to the main window, which the dialog and the notices opened from it
// belong to.
#include "mainwin/game_windows.h"

GameWindows::GameWindows() {
    Frmmain.setHighScoreDialog(Frmhigh);
    // A dialog owned by the main window: the desktop keeps it above that window and gives it no
    // task-bar entry of its own. It stays a window with its own frame and boxes at its own
    // position; only its type changes, since X11 marks only dialogs as transient for an owner.
    Frmhigh.setParent(&Frmmain, (Frmhigh.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}
