// SPDX-License-Identifier: GPL-3.0-or-later
// A key pressed on the player's behalf, delivered as the keyboard's own keys are.
#pragma once

// Posts a press and a release of the key (a Qt::Key) to the widget that has the keyboard focus,
// or to the active window when no widget in it has the focus; with no window of the program
// active, nothing. The key is handled from the event loop like a typed one, so it acts wherever
// and however that key would, and never inside the caller. Keys that type a character (P, Enter,
// Esc) carry it.
void pressKeyInFocus(int key);
