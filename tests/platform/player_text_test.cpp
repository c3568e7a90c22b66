// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words and numbers, handed over apart, as the player reads them: the translation
// places the number, which stays plain decimal whatever the locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstring>

#include "game/player_error.h"
#include "platform/error_report.h"
#include "platform/player_text.h"
#include "tests/support/modal_script.h"

namespace {

// A language that puts the number first, and ends a text in a full stop of its own.
class NumberFirst : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const struct { const char* context; const char* source; const char* text; } texts[] = {
            {"Game", "score = %1", "%1 Punkte"},
            {"Game", "Level = %1", "Stufe %1"},
            {"Game", "level = %1", "%1. Stufe"},
            {"ErrorReport", "I/O error %1", "%1: Fehler bei Ein- oder Ausgabe"},
            {"ErrorReport", "Disk full", "Kein Platz mehr."},
        };
        for (const auto& t : texts) {
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0) {
                return QString::fromUtf8(t.text);
            }
        }
        return {};
    }
};

// The language, and a locale that would group digits as "12.345" if asked to.
class PlayerTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(QCoreApplication::installTranslator(&language));
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&language);
        QLocale::setDefault(before);
    }

    const QLocale before;
    NumberFirst language;
};

TEST_F(PlayerTextTest, TheTranslationPlacesThePlainDecimalNumber) {
    const struct { PlayerWords words; const char* shown; } cases[] = {
        {PlayerWords(TRANSLATABLE("Game", "score = %1"), 12345), "12345 Punkte"},
        {PlayerWords(TRANSLATABLE("Game", "score = %1"), 0), "0 Punkte"},
        {PlayerWords(TRANSLATABLE("Game", "Level = %1"), 1), "Stufe 1"},
        {PlayerWords(TRANSLATABLE("Game", "level = %1"), 2), "2. Stufe"},
        // Untranslated: the English.
        {PlayerWords(TRANSLATABLE("Game", "lives = %1"), 2002), "lives = 2002"},
        {PlayerWords(TRANSLATABLE("ErrorReport", "Disk full")), "Kein Platz mehr."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playerText(c.words).toStdString(), c.shown) << c.words.words();
    }
}

TEST_F(PlayerTextTest, TheErrorReportShowsTheTranslationWithItsNumberAndOneFullStop) {
    ModalScript script;
    script.thenAnswerMessage().thenAnswerMessage().thenAnswerMessage();
    const auto report = [](const PlayerWords& words) {
        guarded(nullptr, [&words] { throw PlayerError(words); });
    };
    report(PlayerWords(TRANSLATABLE("ErrorReport", "I/O error %1"), 5));
    report(PlayerWords(TRANSLATABLE("ErrorReport", "Disk full")));
    report(PlayerWords(TRANSLATABLE("ErrorReport", "Read beyond end of file")));
    ASSERT_EQ(script.seenBoxes().size(), 3u);
    EXPECT_EQ(script.seenBoxes()[0].text, "5: Fehler bei Ein- oder Ausgabe.");
    EXPECT_EQ(script.seenBoxes()[1].text, "Kein Platz mehr.");
    EXPECT_EQ(script.seenBoxes()[2].text, "Read beyond end of file.");
}

}  // namespace
