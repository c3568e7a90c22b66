// SPDX-License-Identifier: GPL-3.0-or-later
// The four control keys as the game sees them. A key is held from its press until a release that
// is not one half of an auto-repeat pair: the tick must never see a held key let go. Where the
// window system's repeats can come as release-press pairs that Qt leaves unflagged (X11 without
// XKB's detectable auto-repeat), an unflagged release counts only when no press follows it
// within a short grace. A pad's direction and its arrow are one control: held while either is.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>

#include "game/game_state.h"

class ControlKeys final : public QObject {
public:
    // How long an unflagged release waits for the press of its pair, where it has to. No wait is
    // long enough for sure: in an X server sending pairs, with both cores busy, the press came
    // up to 19, 28 and 51 ms after the release in three runs, while a tap is seen by one more
    // tick with a chance of releaseGraceMs in 50. Hence unbroken repeats wherever they can be had.
    static constexpr int releaseGraceMs = 25;

    // With waitForRepeatPairs false, an unflagged release lets the key go at once.
    ControlKeys(TGameState& state, bool waitForRepeatPairs);

    // The arrow's flag is set. False for any key that is not an arrow.
    bool press(int key);
    // The arrow's flag is cleared, unless the release is one half of an auto-repeat pair.
    bool release(int key, bool autoRepeat);
    // The window lost the keyboard: what is let go elsewhere would never reach us. A pad's holds
    // stay; the pads let go of them themselves.
    void releaseKeys();

    // The pads hold these four now, left, up, right and down.
    void padHold(const std::array<bool, 4>& held);
    // The game let go of all four controls (a new game does): those a pad still holds are held
    // again. A held key comes back by itself with its next repeat.
    void reapplyPads();

private:
    static int indexOf(int key);
    // Sets the flag the tick reads from the key's and the pad's holds.
    void update(int index);

    TGameState& state_;
    bool waitForRepeatPairs_;
    std::array<QTimer, 4> pendingRelease_;
    std::array<bool, 4> keyHeld_{};
    std::array<bool, 4> padHeld_{};
};
