// SPDX-License-Identifier: GPL-3.0-or-later
// An error whose text the player reads: what() is the English text, and words() what the error
// report shows in the player's language. Code without Qt raises it; the window reports it.
#pragma once

#include <stdexcept>

#include "game/player_words.h"

class PlayerError : public std::runtime_error {
public:
    explicit PlayerError(const PlayerWords& words)
        : std::runtime_error(englishText(words)), words_(words) {}

    const PlayerWords& words() const noexcept { return words_; }

private:
    PlayerWords words_;
};
