// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own English texts in the player's language, for the texts built without Qt.
#pragma once

#include <QString>

#include "game/player_words.h"

// The words as the loaded translation gives them in this context, with the number in plain
// decimal where the translation puts "%1". Without a translation the English comes back.
QString playerText(const PlayerWords& text);
