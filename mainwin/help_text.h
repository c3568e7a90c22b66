// SPDX-License-Identifier: GPL-3.0-or-later
// The help that F1 shows: every key and pad button and what it does, one per line, short enough
// that no line wraps in a notice at 1x or zoomed in full screen.
#pragma once

#include <QtGlobal>

inline constexpr const char* helpText =
    QT_TRANSLATE_NOOP("TFrmmain",
                      "Keys, with the game pad's buttons in brackets:\n"
                      "↑ ↓ (D-pad, stick, triggers): accelerate, brake\n"
                      "← → (D-pad, stick): turn\n"
                      "F1 (Guide): this help\n"
                      "F2 (Back): new game\n"
                      "F3 (Y, north): high scores\n"
                      "F4 (X, west): Non Stop on or off\n"
                      "P (Start): pause and resume\n"
                      "M: sound off or on\n"
                      "F11, Ctrl+Shift+F (right shoulder): full screen\n"
                      "Enter (A, south): confirm, answer a message\n"
                      "Esc (B, east): close a message");
