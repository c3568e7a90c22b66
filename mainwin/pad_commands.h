// SPDX-License-Identifier: GPL-3.0-or-later
// The pads' buttons given their meaning from the table of commands, each handled from the event
// loop, never inside the read or the tick that read it, against the window the player sees at
// that moment: the game's active modal window, or the main window when none is up. A modal
// window takes only its own: a message South and East, the high-score dialog South and the name
// entry's buttons. While a window is modal the main window's commands do nothing.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include "mainwin/commands.h"
#include "platform/gamepad_listener.h"

class PadCommands final : public QObject {
public:
    // A held up or down steps the name again after this long, then at this pace.
    static constexpr int firstRepeatMs = 400;
    static constexpr int repeatMs = 125;

    // The main window's commands go to runInWindow.
    explicit PadCommands(QWidget& window, std::function<void(Command)> runInWindow);

    // One read of the pads. The stick's push up or down counts as a press, as the D-pad's does:
    // it steps the name as well.
    void read(const std::vector<PadButton>& pressed, const PadDirections& held);

private:
    void handle(PadButton button);
    void repeatStep();

    QWidget& window_;
    std::function<void(Command)> runInWindow_;
    PadDirections held_{};
    // The direction that steps the name while it is held.
    std::optional<PadButton> repeating_;
    QTimer repeat_;
};
