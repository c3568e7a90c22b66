// SPDX-License-Identifier: GPL-3.0-or-later
// A text the player reads, handed from code without Qt to the window as its English words and
// the one number they may hold, apart: "score = %1" and 12. The window shows the words in the
// player's language with the number where the translation puts "%1"; englishText gives the
// English text itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PlayerWords {
public:
    // Words without a number: "Disk full".
    constexpr explicit PlayerWords(const char* words) : words_(words) {}
    // Words with a number at "%1", given in plain decimal: "score = %1".
    constexpr PlayerWords(const char* words, std::int32_t number)
        : words_(words), number_(number), hasNumber_(true) {}

    // English, marked TRANSLATABLE where it is written, and never freed.
    constexpr const char* words() const { return words_; }
    constexpr bool hasNumber() const { return hasNumber_; }
    constexpr std::int32_t number() const { return number_; }

private:
    const char* words_;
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
