// SPDX-License-Identifier: GPL-3.0-or-later
// What the pads tell the game: a control held or let go, and a key pressed.
#pragma once

class GamepadListener {
public:
    // The arrow key (Qt::Key_Left, _Up, _Right, _Down) that a pad now holds down or has let go.
    // Several pads holding one arrow count as one hold.
    virtual void padControl(int arrowKey, bool held) = 0;
    // A pad button stands for this key (a Qt::Key), pressed once.
    virtual void padKeyPressed(int key) = 0;

protected:
    ~GamepadListener() = default;
};
