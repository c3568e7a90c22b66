// SPDX-License-Identifier: GPL-3.0-or-later
// The pad in the high-score dialog: South confirms as Enter does, and the name entry's buttons
// spell the name; no other button does anything there.
#pragma once

#include <optional>

#include "high/frmhigh.h"
#include "platform/gamepad_listener.h"

// The step of the name a button makes: up and down go through the characters, right and left
// move the place, East removes.
std::optional<NameStep> nameStepOf(PadButton button);

// Runs the button's command in the dialog; an error is reported over the dialog.
void pressInHighScoreDialog(TFrmhigh& dialog, PadButton button);
