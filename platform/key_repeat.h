// SPDX-License-Identifier: GPL-3.0-or-later
// How a held key's repeats reach the window: where the window system can send them without a
// release that Qt might leave unflagged, the game asks it to.
#pragma once

// True when a held key's repeats now reach the window with no unflagged release among them, so a
// release that is not flagged as a repeat is the key let go. On X11 the server is asked to send
// the repeats as presses alone (XKB's detectable auto-repeat); on Wayland Qt repeats keys itself
// and flags both halves of every pair. Elsewhere false: the control keys then wait a moment after
// each unflagged release for the press of its pair.
bool askForUnbrokenKeyRepeat();
