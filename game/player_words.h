// SPDX-License-Identifier: GPL-3.0-or-later
// A text the player reads, handed from code without Qt to the window as its English words, the
// context they are translated in, and the one number they may hold, apart: "score = %1" of
// "Game" and 12. The window shows the words in the player's language with the number where the
// translation puts "%1"; englishText gives the English text itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/translatable.h"

class PlayerWords {
public:
    // Words without a number: TRANSLATABLE("ErrorReport", "Disk full").
    constexpr explicit PlayerWords(TranslatableText words)
        : words_(words.english), context_(words.context) {}
    // Words with a number at "%1", given in plain decimal: "score = %1".
    constexpr PlayerWords(TranslatableText words, std::int32_t number)
        : words_(words.english), context_(words.context), number_(number), hasNumber_(true) {}

    // English, and the context it is translated in, as written where the words are marked
    // TRANSLATABLE; never freed.
    constexpr const char* words() const { return words_; }
    constexpr const char* context() const { return context_; }
    constexpr bool hasNumber() const { return hasNumber_; }
    constexpr std::int32_t number() const { return number_; }

private:
    const char* words_;
    const char* context_;
    std::int32_t number_ = 0;
    bool hasNumber_ = false;
};

// "score = %1" with 12 reads "score = 12".
inline std::string englishText(const PlayerWords& text) {
    std::string english = text.words();
    const std::size_t mark = english.find("%1");
    if (text.hasNumber() && mark != std::string::npos) {
        english.replace(mark, 2, std::to_string(text.number()));
    }
    return english;
}
