// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks for each locale environment, by gettext's rule, and that the
// program's start puts it to use.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "platform/player_language.h"

namespace {

const std::set<std::string> gameLanguages{"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru"};

std::string chosenFor(const LocaleEnvironment& env) {
    return chosenLanguage(languagesToTry(env),
                          [](const std::string& l) { return gameLanguages.count(l) != 0; });
}

struct Case {
    LocaleEnvironment env;  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
    std::string language;   // empty: English
};

}  // namespace

TEST(LanguageChoiceTest, EachEnvironmentGivesItsLanguage) {
    const Case cases[] = {
        // C and POSIX, with or without a codeset, are English whatever LANGUAGE says.
        {{"", "", "C", ""}, ""},
        {{"", "", "POSIX", ""}, ""},
        {{"", "", "C.UTF-8", ""}, ""},
        {{"", "", "C", "de"}, ""},
        {{"", "", "POSIX", "de"}, ""},
        {{"", "", "C.UTF-8", "de"}, ""},
        {{"", "", "", "de"}, ""},  // no locale at all is C
        {{"C.UTF-8", "", "de_DE.UTF-8", "de"}, ""},
        {{"", "C", "de_DE.UTF-8", ""}, ""},
        // Languages the game has no translation for are its English.
        {{"", "", "en_US.UTF-8", ""}, ""},
        {{"", "", "ja_JP.UTF-8", ""}, ""},
        {{"", "", "pt_PT.UTF-8", ""}, ""},  // Portugal's Portuguese is not Brazil's
        {{"", "", "de_DE.UTF-8", ""}, "de"},
        {{"", "", "de_AT.UTF-8", ""}, "de"},  // the region falls back to the language
        {{"", "", "de_DE.ISO-8859-15@euro", ""}, "de"},
        {{"", "", "de", ""}, "de"},
        {{"", "", "pt_BR.UTF-8", ""}, "pt_BR"},
        {{"", "", "ru_RU.UTF-8", ""}, "ru"},
        // LANGUAGE in order, then the locale.
        {{"", "", "de_DE.UTF-8", "ja:fr"}, "fr"},
        {{"", "", "de_DE.UTF-8", "ja:xx"}, "de"},
        {{"", "", "de_DE.UTF-8", "::nl_BE:"}, "nl"},
        {{"", "", "de_DE.UTF-8", "en:fr"}, ""},  // English is the game's own, and comes first
        {{"", "", "ja_JP.UTF-8", "pl_PL.UTF-8"}, "pl"},
        // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
        {{"fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", ""}, "fr"},
        {{"", "es_ES.UTF-8", "de_DE.UTF-8", ""}, "es"},
        {{"it_IT.UTF-8", "", "C", ""}, "it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chosenFor(c.env), c.language)
            << "LC_ALL=" << c.env.lcAll << " LC_MESSAGES=" << c.env.lcMessages
            << " LANG=" << c.env.lang << " LANGUAGE=" << c.env.language;
    }
}

TEST(LanguageChoiceTest, TheLanguagesToTryAreEachEntryThenItsLanguage) {
    EXPECT_EQ(languagesToTry({"", "", "de_AT.UTF-8", "ja_JP:fr"}),
              (std::vector<std::string>{"ja_JP", "ja", "fr", "de_AT", "de"}));
    EXPECT_TRUE(languagesToTry({"", "", "C.UTF-8", "ja_JP:fr"}).empty());
}

TEST(LanguageChoiceTest, TheGameCarriesEachOfItsLanguages) {
    for (const std::string& language : gameLanguages) {
        EXPECT_TRUE(hasGameTranslation(language)) << language;
    }
    EXPECT_FALSE(hasGameTranslation("ja"));
    EXPECT_FALSE(hasGameTranslation("en"));
}

namespace {

// Sets the process's locale variables for one check and puts back what was there.
class LocaleVariables {
public:
    explicit LocaleVariables(const LocaleEnvironment& env) {
        for (const auto& [name, value] : {std::pair{"LC_ALL", env.lcAll},
                                          {"LC_MESSAGES", env.lcMessages},
                                          {"LANG", env.lang},
                                          {"LANGUAGE", env.language}}) {
            const char* old = std::getenv(name);
            saved_.push_back(
                {name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
            if (value.empty()) {
                unsetenv(name);
            } else {
                setenv(name, value.c_str(), 1);
            }
        }
    }
    ~LocaleVariables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
        useLanguage("");
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

QString pauseBanner() { return QCoreApplication::translate("TFrmmain", "Game Paused"); }

}  // namespace

// The program's start reads the process's own variables and installs what they choose.
TEST(LanguageChoiceTest, TheStartSpeaksTheEnvironmentsLanguage) {
    const struct {
        LocaleEnvironment env;
        QString language;
        QString banner;
    } starts[] = {
        {{"", "", "de_DE.UTF-8", ""}, "de", QString::fromUtf8("Spiel pausiert")},
        {{"", "", "de_DE.UTF-8", "ja:fr"}, "fr", QString::fromUtf8("Jeu en pause")},
        {{"", "", "pt_BR.UTF-8", ""}, "pt_BR", QString::fromUtf8("Jogo pausado")},
        {{"C.UTF-8", "", "de_DE.UTF-8", "de"}, "", "Game Paused"},
        {{"", "", "ja_JP.UTF-8", ""}, "", "Game Paused"},
    };
    for (const auto& start : starts) {
        LocaleVariables variables(start.env);
        EXPECT_EQ(usePlayersLanguage(), start.language)
            << start.env.lang << " " << start.env.language;
        EXPECT_EQ(pauseBanner(), start.banner) << start.env.lang << " " << start.env.language;
    }
    EXPECT_EQ(pauseBanner(), "Game Paused");  // and English again once the translator is gone
}
