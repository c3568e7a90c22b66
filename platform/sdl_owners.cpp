// SPDX-License-Identifier: GPL-3.0-or-later
// Whose turn in SDL it is, as one atomic value.
#include "platform/sdl_owners.h"

#include <atomic>

namespace {

enum class Turn { nobody, pads, sound };

std::atomic<Turn>& turn() {
    static std::atomic<Turn> value{Turn::nobody};
    return value;
}

bool take(Turn who) {
    Turn expected = Turn::nobody;
    return turn().compare_exchange_strong(expected, who);
}

}  // namespace

namespace sdlOwners {

bool padsTakeTurn() { return take(Turn::pads); }
void padsDone() { turn().store(Turn::nobody); }
bool soundTakesTurn() { return take(Turn::sound); }
void soundDone() { turn().store(Turn::nobody); }

}  // namespace sdlOwners
