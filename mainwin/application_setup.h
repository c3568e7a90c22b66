// What the game tells Qt about itself before any window exists: its title, the menu entry it
// belongs to, and its icon.
#pragma once

void setUpApplication();
