// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language from the locale variables, and the translators that speak it.
#include "platform/player_language.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// An unset variable reads as empty, so to its callers an unset variable and an empty one are the
// same.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// "de_AT.UTF-8@euro" is "de_AT": the codeset and the modifier say nothing of the language.
std::string withoutCodesetOrModifier(std::string_view locale) {
    // With neither '.' nor '@' present, find_first_of gives npos and substr keeps the whole text;
    // "de_AT.UTF-8" gives "de_AT", and ".UTF-8" gives "".
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

bool isCLocale(std::string_view locale) {
    const std::string name = withoutCodesetOrModifier(locale);
    return name == "C" || name == "POSIX";
}

// One entry, then its language without the region: "de_AT", "de".
void addWithFallback(std::vector<std::string>& languages, std::string_view entry) {
    const std::string name = withoutCodesetOrModifier(entry);
    // An empty entry, as between two colons in LANGUAGE, adds nothing.
    if (name.empty()) {
        return;
    }
    languages.push_back(name);
    const std::size_t underscore = name.find('_');
    // A leading underscore, as in "_AT", gives no fallback. Repeats are kept: "de_AT:de" yields
    // de_AT, de, de.
    if (underscore != std::string::npos && underscore > 0) {
        languages.push_back(name.substr(0, underscore));
    }
}

std::string qmFile(const std::string& language) {
    return ":/i18n/veltrix_" + language + ".qm";
}

// The game's translator and Qt's, kept for the life of the program.
std::unique_ptr<QTranslator>& gameTranslator() {
    // Empty until useLanguage installs one.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void drop(std::unique_ptr<QTranslator>& translator) {
    // Removed from the application before it is deleted, so Qt never holds a deleted translator.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

}  // namespace

LocaleEnvironment LocaleEnvironment::ofProcess() {
    return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE")};
}

std::vector<std::string> languagesToTry(const LocaleEnvironment& env) {
    std::string locale;
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; the first non-empty one is the locale.
    for (const std::string* value : {&env.lcAll, &env.lcMessages, &env.lang}) {
        if (!value->empty()) {
            locale = *value;
            break;
        }
    }
    std::vector<std::string> languages;
    // LANGUAGE is read only when the locale is set and is neither C nor POSIX.
    if (locale.empty() || isCLocale(locale)) {
        return languages;  // an unset locale is C too
    }
    std::string_view list = env.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        // With LANGUAGE "fr_CA:de" and LANG "it_IT.UTF-8", the list is fr_CA, fr, de, it_IT, it.
        addWithFallback(languages, list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    addWithFallback(languages, locale);
    return languages;
}

std::string chosenLanguage(const std::vector<std::string>& languages,
                           const std::function<bool(const std::string&)>& hasTranslation) {
    for (const std::string& language : languages) {
        // English met before any translated language ends the search with no language, so the
        // texts stay untranslated.
        if (language == "en" || language.starts_with("en_")) {
            return {};
        }
        if (hasTranslation(language)) {
            return language;
        }
    }
    return {};
}

bool hasGameTranslation(const std::string& language) {
    return QFile::exists(QString::fromStdString(qmFile(language)));
}

bool useLanguage(const std::string& language) {
    // Both are dropped first, so a failed load leaves no translator rather than the previous one.
    drop(gameTranslator());
    drop(qtTranslator());
    if (language.empty()) {
        return true;
    }
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QString::fromStdString(qmFile(language)))) {
        return false;
    }
    QCoreApplication::installTranslator(game.get());
    gameTranslator() = std::move(game);
    // Qt's own texts, such as the name box's context menu, where the system has them.
    auto qt = std::make_unique<QTranslator>();
    // Qt's translation is optional: without it the game's own still counts as success.
    if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    return true;
}

QString usePlayersLanguage() {
    const std::string language =
        chosenLanguage(languagesToTry(LocaleEnvironment::ofProcess()), hasGameTranslation);
    // An empty result means untranslated, either chosen or after a failed load.
    return useLanguage(language) ? QString::fromStdString(language) : QString();
}
