// SPDX-License-Identifier: GPL-3.0-or-later
// Entering a name for a score that earns a place: the notice, the panel, each way of
// confirming the name, what the list and the file then hold, and scores that earn nothing.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>

#include "frmhigh_test_support.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"

namespace {

// Record i holds "aaa" with 120 - 3i, as the default table does: i = 1 gives 117, i = 8 gives 96,
// i = 9 gives 93, i = 10 gives 90.
Bytes defaultRecords(int first, int last) {
    std::vector<Bytes> records;
    for (int i = first; i <= last; ++i) {
        records.push_back(recordBytes("aaa", 120 - 3 * i));
    }
    return concat(records);
}

struct ConfirmCase {
    const char* label;
    std::function<void(TFrmhigh&)> confirm;
};

class ConfirmingTheName : public DialogTest, public ::testing::WithParamInterface<ConfirmCase> {};

// 95 falls between slot 8 (96) and slot 9 (93), so it takes slot 9 and pushes 93 down to slot 10.
TEST_P(ConfirmingTheName, RanksNinetyFiveNinthExactlyOnceAndSaves) {
    ModalScript script;
    bool panelShown = false;
    QString panelScore;
    QWidget* focusOnShow = nullptr;
    QString selectedOnShow;
    bool panelShownAfter = true;
    QWidget* focusAfter = nullptr;
    QStringList linesAfter;
    Bytes fileAfter;
    bool openAfter = false;
    // The first step answers "you have a high score". The second acts inside the dialog that
    // follows.
    script.thenAnswerMessage().then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        panelShown = dialog->ui().pnlNewhigh->isVisible();
        panelScore = dialog->ui().lblScore->text();
        focusOnShow = dialog->focusWidget();
        // The offered name is selected, so typing replaces it instead of appending to it.
        selectedOnShow = dialog->ui().Edtname->selectedText();

        type(*dialog, "Zoe");
        GetParam().confirm(*dialog);

        panelShownAfter = dialog->ui().pnlNewhigh->isVisible();
        focusAfter = dialog->focusWidget();
        linesAfter = listLines(*dialog);
        // The file is read while the dialog is still open, so the save must happen on confirming,
        // not on closing.
        fileAfter = readBytes("veltrix.score");
        openAfter = dialog->isVisible();
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        expectClosed(*dialog);
    });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(Frmhigh.isVisible());
    ASSERT_EQ(script.seenBoxes().size(), 1u);
    EXPECT_EQ(script.seenBoxes()[0].title, "Veltrix");
    EXPECT_EQ(script.seenBoxes()[0].text, "you have a high score");
    EXPECT_EQ(script.seenBoxes()[0].icon, QMessageBox::NoIcon);

    EXPECT_TRUE(panelShown);
    EXPECT_EQ(panelScore, "95");
    EXPECT_EQ(focusOnShow, Frmhigh.ui().Edtname);
    EXPECT_EQ(selectedOnShow, "Name");

    // Ranked once: a second ranking would have pushed 93 out and put a second 95 in slot 10.
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zoe");
    EXPECT_EQ(Frmhigh.scores()[9].score, 95);
    // Slot 11 holds 90, the score pushed below the ten that are listed and saved.
    EXPECT_EQ(Frmhigh.scores()[10].score, 93);
    EXPECT_EQ(Frmhigh.scores()[11].score, 90);
    QStringList expected = defaultLines.mid(0, 8);
    expected << "Zoe = 95" << "aaa = 93";
    EXPECT_EQ(linesAfter, expected);
    EXPECT_FALSE(panelShownAfter);
    EXPECT_EQ(focusAfter, Frmhigh.ui().btnclose);
    EXPECT_TRUE(openAfter);  // the entry leaves the dialog open for reading
    // The file holds ten records: slots 1 to 8 unchanged, then Zoe 95 and the displaced 93.
    EXPECT_EQ(fileAfter, concat({defaultRecords(1, 8), recordBytes("Zoe", 95), recordBytes("aaa", 93)}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ConfirmingTheName,
    ::testing::Values(
        ConfirmCase{"EnterInTheNameBox", [](TFrmhigh& d) { press(d, Qt::Key_Return); }},
        ConfirmCase{"KeypadEnterInTheNameBox",
                    [](TFrmhigh& d) { press(d, Qt::Key_Enter, Qt::KeypadModifier); }},
        ConfirmCase{"ClickOnOk",
                    [](TFrmhigh& d) { QTest::mouseClick(d.ui().BtnOk, Qt::LeftButton); }},
        ConfirmCase{"TabToOkAndSpace",
                    [](TFrmhigh& d) {
                        // Tab moves focus from the name box to OK, so the next key presses OK.
                        press(d, Qt::Key_Tab);
                        press(d, Qt::Key_Space);
                    }},
        ConfirmCase{"TabToOkAndEnter",
                    [](TFrmhigh& d) {
                        press(d, Qt::Key_Tab);
                        press(d, Qt::Key_Return);
                    }}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.label); });

TEST_F(DialogTest, TheNextEntryOffersTheLastNameAndEnterAloneKeepsIt) {
    // An empty typed name means Enter alone, which keeps whatever name is offered.
    const struct { std::int32_t score; const char* typed; } games[] = {{95, "Zoe"}, {100, ""}};
    QString offered;
    for (const auto& g : games) {
        ModalScript script;
        script.thenAnswerMessage().then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            // Overwritten on each game, so after the loop it holds the offer made to the second
            // game.
            offered = dialog->ui().Edtname->selectedText();
            type(*dialog, g.typed);
            press(*dialog, Qt::Key_Return);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
            expectClosed(*dialog);
        });
        Frmhigh.sendscore("veltrix", g.score);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(offered, "Zoe");
    // 100 beats slot 7's 99 but not slot 6's 102, so it takes slot 7. The earlier 95 moves from
    // slot 9 to slot 10.
    EXPECT_EQ(Frmhigh.scores()[7].name(), "Zoe");
    EXPECT_EQ(Frmhigh.scores()[7].score, 100);
    EXPECT_EQ(Frmhigh.scores()[10].name(), "Zoe");
    EXPECT_EQ(Frmhigh.scores()[10].score, 95);
    // A fresh table loaded from disk shows that both entries were saved, not just held in the
    // dialog.
    ScoreTable saved;
    saved.loadscores("veltrix");
    EXPECT_EQ(saved[7].name(), "Zoe");
    EXPECT_EQ(saved[10].score, 95);
}

struct NoPlaceCase {
    const char* label;
    Bytes file;  // empty: no file
    std::int32_t score;
    const char* firstLine;
};

class ScoreWithoutAPlace : public DialogTest, public ::testing::WithParamInterface<NoPlaceCase> {};

// A score equal to slot 10 earns no place: the record already there keeps it.
TEST_P(ScoreWithoutAPlace, ShowsNothingAndWritesNothing) {
    const NoPlaceCase& c = GetParam();
    if (!c.file.empty()) {
        writeBytes("nonstop.score", c.file);
    }
    ModalScript script;  // nothing scripted: any box or dialog would fail the test
    Frmhigh.sendscore("nonstop", c.score);

    EXPECT_TRUE(script.seenBoxes().empty());
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_TRUE(Frmhigh.ui().pnlNewhigh->isHidden());
    EXPECT_EQ(Frmhigh.scores().scorefile(), "nonstop");
    // The list is filled from the loaded table even though the dialog never opens.
    EXPECT_EQ(listLines(Frmhigh).value(0), c.firstLine);  // the list shows what was loaded
    EXPECT_EQ(readBytes("nonstop.score"), c.file);
    // Without a file none is created. With one, it stays the only entry in the folder.
    EXPECT_EQ(dirEntries().size(), c.file.empty() ? 0u : 1u);
}

// Ten "Old" records, from last + 9 down to last: for 500 that is 509 to 500.
Bytes tableDownTo(std::int32_t last) {
    std::vector<Bytes> records;
    for (int i = 9; i >= 0; --i) {
        records.push_back(recordBytes("Old", last + i));
    }
    return concat(records);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreWithoutAPlace,
    ::testing::Values(NoPlaceCase{"EqualToSlotTenOfTheDefaultTable", {}, 90, "aaa = 117"},
                      NoPlaceCase{"BelowTheDefaultTable", {}, -5, "aaa = 117"},
                      NoPlaceCase{"EqualToSlotTenOfAFile", tableDownTo(500), 500, "Old = 509"}),
    [](const ::testing::TestParamInfo<NoPlaceCase>& info) { return std::string(info.param.label); });

// A record without the name bytes past its length, which keep whatever the slot held before.
Bytes meaningfulBytes(const Bytes& record) {
    // Byte 0 is the name's length, so this keeps the length byte and exactly that many name bytes.
    // For "Zoe", bytes 0 to 3 are kept.
    Bytes kept(record.begin(), record.begin() + 1 + record[0]);
    // Bytes 8 onward follow the seven name bytes and are kept whole.
    kept.insert(kept.end(), record.begin() + 8, record.end());
    return kept;
}

struct NameCase {
    const char* label;
    QString typed;
    QString inBox;         // what the seven-character box keeps
    std::string latin1;    // what the file holds
    QString line;          // the ninth line of the list
};

class NamesAsTyped : public DialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamesAsTyped, ShowAsPlainTextWithQuestionMarksForWhatLatin1Lacks) {
    const NameCase& c = GetParam();
    ModalScript script;
    QString inBox;
    QString line;
    script.thenAnswerMessage().then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        // Without this, an empty typing would leave the selected offer "Name" in the box.
        if (c.typed.isEmpty()) {
            press(*dialog, Qt::Key_Backspace);  // clears the selected offer
        }
        type(*dialog, c.typed);
        // The box keeps at most seven characters: "Alexandra" becomes "Alexand", and "<b>Al</b>"
        // becomes "<b>Al</".
        inBox = dialog->ui().Edtname->text();
        press(*dialog, Qt::Key_Return);
        line = listLines(*dialog).value(8);
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        expectClosed(*dialog);
    });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(inBox, c.inBox);
    EXPECT_EQ(line, c.line);
    const Bytes file = readBytes("veltrix.score");
    // Ten 12-byte records make 120 bytes. Bytes 96 to 107 are the ninth record, where 95 lands.
    ASSERT_EQ(file.size(), 120u);
    // Only the meaningful bytes are compared, since name bytes past the length keep what the slot
    // held before.
    EXPECT_EQ(meaningfulBytes(Bytes(file.begin() + 96, file.begin() + 108)),
              meaningfulBytes(recordBytes(c.latin1, 95)));
}

// Each character Latin-1 lacks becomes one question mark. That includes the character outside the
// basic plane, which gives "?ab". Markup stays literal text.
INSTANTIATE_TEST_SUITE_P(
    Names, NamesAsTyped,
    ::testing::Values(
        NameCase{"Markup", "<b>Al</b>", "<b>Al</", "<b>Al</", "<b>Al</ = 95"},
        NameCase{"LongerThanSeven", "Alexandra", "Alexand", "Alexand", "Alexand = 95"},
        NameCase{"Latin1Letters", "J\u00f6rg", "J\u00f6rg", "J\xf6rg", "J\u00f6rg = 95"},
        NameCase{"Greek", "\u03a9mega", "\u03a9mega", "?mega", "?mega = 95"},
        NameCase{"Han", "\u674e\u5c0f\u9f99", "\u674e\u5c0f\u9f99", "???", "??? = 95"},
        NameCase{"OutsideTheBasicPlane", "\U0001F600ab", "\U0001F600ab", "?ab", "?ab = 95"},
        NameCase{"Empty", "", "", "", " = 95"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

}  // namespace
