// The four control keys as the game sees them. A key is held from its press until a release that
// no press of the same key follows at once: the window system's auto-repeat sends a held key as
// release-press pairs, not all of them flagged, and the tick must never see a held key let go.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>

#include "game/game_state.h"

class ControlKeys final : public QObject {
public:
    // How long a release waits for the press of an auto-repeat pair before it counts.
    static constexpr int releaseGraceMs = 25;

    explicit ControlKeys(TGameState& state);

    // The arrow's flag is set. False for any key that is not an arrow.
    bool press(int key);
    // The arrow's flag is cleared, unless a press of the same key follows at once.
    bool release(int key, bool autoRepeat);
    // The window lost the keyboard: what is let go elsewhere would never reach us.
    void releaseAll();

private:
    static int indexOf(int key);
    bool& flag(int index);

    TGameState& state_;
    std::array<QTimer, 4> pendingRelease_;
};
