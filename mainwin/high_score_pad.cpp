// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's two calls for the pad.
#include "mainwin/high_score_pad.h"

#include "platform/error_report.h"

// Each button outside these five, South included, gives no step; the caller checks South before
// asking.
std::optional<NameStep> nameStepOf(PadButton button) {
    switch (button) {
    case PadButton::up: return NameStep::forward;
    case PadButton::down: return NameStep::back;
    case PadButton::right: return NameStep::nextPlace;
    case PadButton::left: return NameStep::previousPlace;
    case PadButton::east: return NameStep::remove;
    default: return std::nullopt;
    }
}

void pressInHighScoreDialog(TFrmhigh& dialog, PadButton button) {
    // South confirms first because it has no name step; any other button without a step does
    // nothing, and each command runs inside guarded so an error stops at the dialog.
    if (button == PadButton::south) {
        guarded(&dialog, [&dialog] { dialog.confirm(); });
    } else if (const std::optional<NameStep> step = nameStepOf(button)) {
        guarded(&dialog, [&dialog, step] { dialog.stepName(*step); });
    }
}
