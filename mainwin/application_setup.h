// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells Qt about itself before any window exists: its title, the menu entry it
// belongs to, its icon, and the player's language.
#pragma once

void setUpApplication();
