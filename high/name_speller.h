// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling a name with a pad alone: a place in the name, stepped through the letters, digits and
// space, moved along the name, and removed.
#pragma once

#include <cstddef>
#include <string>

// What one press does to the name: forward and back step the character at the place through the
// alphabet, nextPlace and previousPlace move the place, remove deletes the character at it.
enum class NameStep { forward, back, nextPlace, previousPlace, remove };

// A name being spelled. The place is the character the next step acts on: text[place], or, at
// the end of the text, an empty place where forward or back adds a character. A run of selected
// characters from the place (the whole name, as the name box offers it) is replaced by "A" on the
// first forward or back, to spell from.
struct SpelledName {
    std::u32string text;
    std::size_t place = 0;
    std::size_t selected = 0;  // characters selected from the place; 1 is the place itself

    bool operator==(const SpelledName&) const = default;
};

// The name after one step, at most longest characters long. The place comes back selected (one
// character), or empty at the end of the text.
SpelledName spellName(SpelledName name, NameStep step, std::size_t longest);
