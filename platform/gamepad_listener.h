// SPDX-License-Identifier: GPL-3.0-or-later
// What the pads tell the game at each read: the buttons pressed since the last read, and the
// directions held now. The pads give no button a meaning; the window does.
#pragma once

#include <array>
#include <vector>

// A button by where it sits, whatever letter it carries: south is A on one pad and a cross on
// another. Up, down, left and right are the D-pad's four.
enum class PadButton {
    south,
    east,
    west,
    north,
    back,
    guide,
    start,
    leftShoulder,
    rightShoulder,
    up,
    down,
    left,
    right
};

// Left, up, right and down, each held by the D-pad, the left stick past its dead zone, or a
// trigger (the right one up, the left one down). Several pads holding one count as one hold.
using PadDirections = std::array<bool, 4>;

class GamepadListener {
public:
    // Once for each read, on the window's thread: every button that went down since the last
    // read, in the order the pads sent them (so a tap between two reads is never lost), and what
    // is held now. Nothing is pressed or held while no window of the game is active.
    virtual void padsRead(const std::vector<PadButton>& pressed, const PadDirections& held) = 0;

protected:
    ~GamepadListener() = default;
};
