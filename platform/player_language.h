// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the player reads, by the rule every program of the desktop follows (gettext's),
// and the game's translation for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

// The locale variables as the process has them; an unset variable is empty.
struct LocaleEnvironment {
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
    std::string language;  // a colon-separated list of languages

    static LocaleEnvironment ofProcess();
};

// The languages to try, in order. The locale for messages is the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty; where it is C or POSIX (with any codeset), there are none:
// English. Otherwise each entry of LANGUAGE comes first, then the locale, each as "ll_CC" and
// then "ll" alone, without codeset or modifier.
std::vector<std::string> languagesToTry(const LocaleEnvironment& env);

// The first language to try that the game speaks: one it has a translation for, or English,
// which is its own. Empty for English.
std::string chosenLanguage(const std::vector<std::string>& languages,
                           const std::function<bool(const std::string&)>& hasTranslation);

// Whether the game carries a translation into this language ("de", "pt_BR").
bool hasGameTranslation(const std::string& language);

// Loads the game's translation into this language (and Qt's own, where installed) in place of
// the one before; empty for English, the texts as written. False when there is none.
bool useLanguage(const std::string& language);

// The language the player's environment chooses, put to use at the program's start. Returns it
// (empty for English).
QString usePlayersLanguage();
