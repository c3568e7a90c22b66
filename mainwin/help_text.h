// SPDX-License-Identifier: GPL-3.0-or-later
// The help that F1 shows: every command with its keys and pad buttons, one per line, short
// enough that no line wraps in a notice at 1x or zoomed in full screen.
#pragma once

#include <QString>

// Read from the table of commands, in the player's language.
QString helpText();
