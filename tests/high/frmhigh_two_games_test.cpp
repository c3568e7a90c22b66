// SPDX-License-Identifier: GPL-3.0-or-later
// Two windows of the game on one table, through the dialog's real widgets: another game saves while
// the name is typed. A game that hangs with the table's lock is in frmhigh_retry_test.cpp.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "frmhigh_test_support.h"
#include "rank_loop_process.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"

namespace {

TEST_F(DialogTest, AnEntryAnotherGameSavedWhileTheNameWasTypedStaysBesideTheNewOne) {
    ModalScript script;
    std::string otherGame;
    QStringList linesAfter;
    bool panelShownAfter = true;
    QWidget* focusAfter = nullptr;
    script.thenAnswerMessage().then([&](QWidget* modal) {
        TFrmhigh* dialog = asDialog(modal);
        ASSERT_NE(dialog, nullptr);
        type(*dialog, "Zoe");
        {
            // Bea's game, in its own process, ends with 110 and saves it.
            RankLoopProcess other({"race", "Bea", "1", "110", "1", "1", "0"});
            EXPECT_EQ(other.finish(), 0);
            otherGame = other.output();
        }
        press(*dialog, Qt::Key_Return);
        linesAfter = listLines(*dialog);
        panelShownAfter = dialog->ui().pnlNewhigh->isVisible();
        focusAfter = dialog->focusWidget();
        QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
        expectClosed(*dialog);
    });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(otherGame, "saved 1\nlongest wait " + otherGame.substr(otherGame.rfind(' ') + 1));
    const QStringList both = {"aaa = 117", "aaa = 114", "aaa = 111", "Bea = 110", "aaa = 108",
                              "aaa = 105", "aaa = 102", "aaa = 99",  "aaa = 96",  "Zoe = 95"};
    EXPECT_EQ(linesAfter, both);
    EXPECT_FALSE(panelShownAfter);
    EXPECT_EQ(focusAfter, Frmhigh.ui().btnclose);
    ScoreTable stored;
    stored.loadscores("veltrix");
    EXPECT_EQ(readBytes("veltrix.score"), tableBytes(Frmhigh.scores()));
    EXPECT_EQ(stored[4].name(), "Bea");
    EXPECT_EQ(stored[10].name(), "Zoe");
}

}  // namespace
