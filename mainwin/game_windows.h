// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two windows, created in the order the program's start gives them and tied together:
// the high-score dialog and every notice belong to the main window.
#pragma once

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"

struct GameWindows {
    // Creates Frmmain, then Frmhigh, and makes the main window its owner. Nothing is shown.
    GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // Frmhigh is destroyed first: it is a child of Frmmain, which would otherwise delete it.
    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
};
