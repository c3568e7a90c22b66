// Two windows of the game on one table, through the dialog's real widgets: another game saves while
// the name is typed, or holds the table's lock and hangs.
#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <string>

#include "frmhigh_test_support.h"
#include "high/score_file_lock.h"
#include "rank_loop_process.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"

namespace {

using Clock = std::chrono::steady_clock;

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

TEST_F(DialogTest, AGameHungWithTheLockGivesScoreFileInUseAndTheDialogStaysUsable) {
    RankLoopProcess holder({"hold", "write"});
    ASSERT_TRUE(holder.started());
    ASSERT_TRUE(holder.awaitLine("holding")) << holder.output();

    ModalScript script;
    Clock::duration waited{};
    bool openAfterReport = false;
    bool panelAfterReport = true;
    QWidget* focusAfterReport = nullptr;
    QStringList linesAfterReport;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            type(*dialog, "Zoe");
            const Clock::time_point pressed = Clock::now();
            press(*dialog, Qt::Key_Return);  // the report comes up inside the save
            waited = Clock::now() - pressed;
            if (!expectBoxesSoFar(script, 2, *dialog)) {
                return;
            }
            openAfterReport = dialog->isVisible();
            panelAfterReport = dialog->ui().pnlNewhigh->isVisible();
            focusAfterReport = dialog->focusWidget();
            linesAfterReport = listLines(*dialog);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);  // closes at once
            expectClosed(*dialog);
        })
        .thenAnswerMessage();  // the report
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[1].title, "Veltrix");
    EXPECT_EQ(script.seenBoxes()[1].text, "Score file in use.");
    EXPECT_EQ(script.seenBoxes()[1].icon, QMessageBox::Critical);
    EXPECT_GE(waited, ScoreFileLock::longestWait);
    EXPECT_LT(waited, ScoreFileLock::longestWait + std::chrono::seconds(8));
    EXPECT_TRUE(openAfterReport);
    EXPECT_FALSE(panelAfterReport);
    EXPECT_EQ(focusAfterReport, Frmhigh.ui().btnclose);
    EXPECT_EQ(linesAfterReport, defaultLines);  // the table as it was, without the entry
    EXPECT_FALSE(Frmhigh.isVisible());
    EXPECT_TRUE(holder.running());
    holder.kill();
    for (const std::string& name : dirEntries()) {
        EXPECT_NE(name, "veltrix.score");  // neither entry reached the table
    }
}

}  // namespace
