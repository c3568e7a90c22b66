// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the dialog: every way of asking goes through FormClose, which refuses while a score
// waits for its name; Esc is no way of closing; viewing a table shows it and writes nothing.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>

#include "frmhigh_test_support.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"

namespace {

// One way of asking the dialog to close, run against the same scripted game below.
struct CloseCase {
    const char* label;
    std::function<void(TFrmhigh&)> request;
};

class CloseRequest : public DialogTest, public ::testing::WithParamInterface<CloseCase> {};

// One step does the whole conversation with the dialog: a step scripted for the dialog coming
// back after a notice could start while the notice is still closing.
TEST_P(CloseRequest, IsRefusedWhileTheScoreWaitsThenClosesAtOnce) {
    const CloseCase& c = GetParam();
    ModalScript script;
    bool openAfterRefusal = false;
    bool panelAfterRefusal = false;
    bool openAfterEntry = true;
    // The script answers the first notice, then runs one step inside the dialog. The third step
    // answers the refusal's notice, which opens and closes within the first request.
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            c.request(*dialog);  // the refusal's notice comes up inside the request
            // If the box count is not two here, the rest of the step would act on an unexpected
            // dialog, so it stops.
            if (!expectBoxesSoFar(script, 2, *dialog)) {
                return;
            }
            openAfterRefusal = dialog->isVisible();
            panelAfterRefusal = dialog->ui().pnlNewhigh->isVisible();
            // Return in the name box confirms the offered name unchanged, which turns the dialog
            // from entering to viewing.
            dialog->ui().Edtname->setFocus();
            press(*dialog, Qt::Key_Return);
            // The same request now meets no waiting score and must close the dialog at once.
            c.request(*dialog);
            openAfterEntry = dialog->isVisible();
            expectClosed(*dialog);
        })
        .thenAnswerMessage();  // highscore not added, inside the first request
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(panelAfterRefusal);
    EXPECT_FALSE(openAfterEntry);
    EXPECT_FALSE(Frmhigh.isVisible());
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[1].title, "Veltrix");
    EXPECT_EQ(script.seenBoxes()[1].text, "highscore not added");
    EXPECT_EQ(script.seenBoxes()[1].icon, QMessageBox::NoIcon);
    // Nothing was typed, so the offered "Name" is ranked at slot 9, where a 95 lands in the
    // default table.
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Name");
}

// Seven ways of asking to close. The label of each also names its test.
INSTANTIATE_TEST_SUITE_P(
    Ways, CloseRequest,
    ::testing::Values(
        // What the window system sends for the title bar's close box.
        CloseCase{"CloseBox", [](TFrmhigh& d) { d.windowHandle()->close(); }},
        CloseCase{"CloseCall", [](TFrmhigh& d) { d.close(); }},
        CloseCase{"ClickOnClose",
                  [](TFrmhigh& d) { QTest::mouseClick(d.ui().btnclose, Qt::LeftButton); }},
        CloseCase{"EnterOnClose",
                  [](TFrmhigh& d) {
                      // Enter on the focused close button presses it; the Space case below does
                      // the same through the other key.
                      d.ui().btnclose->setFocus();
                      press(d, Qt::Key_Return);
                  }},
        CloseCase{"SpaceOnClose",
                  [](TFrmhigh& d) {
                      d.ui().btnclose->setFocus();
                      press(d, Qt::Key_Space);
                  }},
        CloseCase{"Accept", [](TFrmhigh& d) { d.accept(); }},
        CloseCase{"Done", [](TFrmhigh& d) { d.done(QDialog::Accepted); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.label); });

TEST_F(DialogTest, EscNeverClosesWhereverTheFocusIs) {
    ModalScript script;
    std::vector<std::string> closedBy;
    script.thenAnswerMessage().then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        // A wrongly taken Esc would either close the dialog or, while entering, bring up a
        // notice nothing was scripted for.
        const auto tryEsc = [&](QWidget* target, const char* label) {
            // The list is given focus by a click on its viewport, and the check below confirms
            // that focus really landed there before Esc is pressed.
            if (target == dialog->ui().memscore) {
                QTest::mouseClick(dialog->ui().memscore->viewport(), Qt::LeftButton);
            } else {
                target->setFocus();
            }
            EXPECT_EQ(dialog->focusWidget(), target) << label;
            press(*dialog, Qt::Key_Escape);
            // Reopen after a wrong close, so the remaining tries still run and every way that
            // closed gets listed.
            if (!dialog->isVisible()) {
                closedBy.push_back(label);
                dialog->show();
            }
        };
        tryEsc(dialog->ui().Edtname, "entering, name box");
        tryEsc(dialog->ui().BtnOk, "entering, OK");
        tryEsc(dialog->ui().btnclose, "entering, close button");
        tryEsc(dialog->ui().memscore, "entering, list");
        // QDialog sends Esc to reject(), so calling reject() directly must not close the dialog
        // either.
        dialog->reject();
        if (!dialog->isVisible()) {
            closedBy.push_back("entering, reject()");
            dialog->show();
        }
        // The panel still shows, so none of the Esc presses confirmed the entry.
        EXPECT_TRUE(dialog->ui().pnlNewhigh->isVisible());

        // Confirming hides the panel. In viewing mode only the close button and the list can still
        // take Esc.
        dialog->ui().Edtname->setFocus();
        press(*dialog, Qt::Key_Return);
        tryEsc(dialog->ui().btnclose, "viewing, close button");
        tryEsc(dialog->ui().memscore, "viewing, list");
        dialog->reject();
        if (!dialog->isVisible()) {
            closedBy.push_back("viewing, reject()");
            dialog->show();
        }
        // A click on close still works, which shows the tries above stayed open because of Esc and
        // not because the dialog cannot close.
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        expectClosed(*dialog);
    });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(closedBy.empty()) << "closed by Esc: " << ::testing::PrintToString(closedBy);
    // Only the opening notice came up, so no Esc reached the refusal during entry.
    EXPECT_EQ(script.seenBoxes().size(), 1u);
    EXPECT_FALSE(Frmhigh.isVisible());
}

// file holds the bytes written as table.score before the dialog opens. lines is what the list must
// then show.
struct ViewCase {
    const char* label;
    const char* table;
    Bytes file;  // empty: no file
    QStringList lines;
};

class Viewing : public DialogTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(Viewing, ShowsTheTableForReadingAndWritesNothing) {
    const ViewCase& c = GetParam();
    if (!c.file.empty()) {
        writeBytes(std::string(c.table) + ".score", c.file);
    }
    // The folder listing is compared afterwards, so any created, renamed or leftover file fails
    // the test.
    const std::vector<std::string> before = dirEntries();
    ModalScript script;
    QStringList lines;
    bool panelShown = true;
    QWidget* focus = nullptr;
    script.then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        lines = listLines(*dialog);
        panelShown = dialog->ui().pnlNewhigh->isVisible();
        focus = dialog->focusWidget();
        // The existing comment holds only for viewing. While entering, the close tests above show
        // the same request being refused.
        press(*dialog, Qt::Key_Return);  // Enter on the close button closes a table being read
        expectClosed(*dialog);
    });
    Frmhigh.viewscores(c.table);

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_TRUE(script.seenBoxes().empty());
    EXPECT_EQ(lines, c.lines);
    // Ten lines are joined by nine newlines. A tenth newline would leave an empty last line.
    EXPECT_EQ(Frmhigh.ui().memscore->toPlainText().count(QChar('\n')), 9);  // no empty last line
    EXPECT_FALSE(panelShown);
    EXPECT_EQ(focus, Frmhigh.ui().btnclose);
    // Viewing switches the table the dialog works on, even when no file exists for it.
    EXPECT_EQ(Frmhigh.scores().scorefile(), c.table);
    EXPECT_EQ(dirEntries(), before);
    if (!c.file.empty()) {
        EXPECT_EQ(readBytes(std::string(c.table) + ".score"), c.file);
    }
}

// The file case covers the edges of a record: the largest int32 score, an empty name, a Latin-1
// byte shown as ö, markup shown as plain text, and a negative score. Records are listed top to
// bottom as they appear.
INSTANTIATE_TEST_SUITE_P(
    Tables, Viewing,
    ::testing::Values(
        ViewCase{"NormalWithoutAFile", "veltrix", {}, defaultLines},
        ViewCase{"NonStopWithoutAFile", "nonstop", {}, defaultLines},
        ViewCase{"NonStopFromItsFile", "nonstop",
                 concat({recordBytes("Abcdefg", 2147483647), recordBytes("x", 700),
                         recordBytes("", 600), recordBytes("J\xf6rg", 500),
                         recordBytes("<i>", 400), recordBytes("b", 300), recordBytes("c", 200),
                         recordBytes("d", 100), recordBytes("e", 0), recordBytes("f", -7)}),
                 {"Abcdefg = 2147483647", "x = 700", " = 600", "J\u00f6rg = 500", "<i> = 400",
                  "b = 300", "c = 200", "d = 100", "e = 0", "f = -7"}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.label); });

}  // namespace
