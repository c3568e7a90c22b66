// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet a pad spells with, and what each step does to the name.
#include "high/name_speller.h"

#include <algorithm>

namespace {

// Every character here is a single byte in a stored name.
constexpr std::u32string_view alphabet =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";

// The next character forward or back, wrapping at the ends; one outside the alphabet (or none, at
// the end of the text) goes to the first on forward and to the last on back.
char32_t stepped(std::u32string_view::size_type at, bool forward) {
    const std::size_t size = alphabet.size();
    if (at == std::u32string_view::npos) {
        return forward ? alphabet.front() : alphabet.back();
    }
    return alphabet[forward ? (at + 1) % size : (at + size - 1) % size];
}

}  // namespace

SpelledName spellName(SpelledName name, NameStep step, std::size_t longest) {
    std::u32string& text = name.text;
    name.place = std::min(name.place, text.size());
    const bool spelling = step == NameStep::forward || step == NameStep::back;
    if (spelling && name.selected > 1) {
        text.replace(name.place, std::min(name.selected, text.size() - name.place), 1,
                     alphabet.front());
    } else if (spelling && name.place < text.size()) {
        text[name.place] = stepped(alphabet.find(text[name.place]), step == NameStep::forward);
    } else if (spelling && text.size() < longest) {
        text.push_back(stepped(std::u32string_view::npos, step == NameStep::forward));
    } else if (step == NameStep::nextPlace) {
        name.place = std::min(name.place + 1, text.size());
    } else if (step == NameStep::previousPlace) {
        name.place = name.place > 0 ? name.place - 1 : 0;
    } else if (step == NameStep::remove && name.place < text.size()) {
        text.erase(name.place, 1);
    }
    name.selected = name.place < text.size() ? 1 : 0;
    return name;
}
