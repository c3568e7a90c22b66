// SPDX-License-Identifier: GPL-3.0-or-later
// A try at storing the name that fails before the entry is ranked (another game holds the table's
// lock, or the file no longer loads) keeps the name panel as it was, so the player can try again
// or give the entry up; while the lock is waited for, the dialog repaints and ignores the player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "frmhigh_test_support.h"
#include "high/score_file_lock.h"
#include "rank_loop_process.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real calls, counting the tries at the table's lock: each opens the folder once.
class CountingOps : public ScoreFileOps {
public:
    int openFolder(const std::string& dir) override {
        ++tries;
        return ScoreFileOps::openFolder(dir);
    }

    int tries = 0;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

class FailedTry : public ::testing::Test {
public:
    // Another game's process, hung with the table's lock held.
    void holdTheLock() {
        holder.emplace(std::vector<std::string>{"hold", "write"});
        ASSERT_TRUE(holder->started());
        ASSERT_TRUE(holder->awaitLine("holding")) << holder->output();
    }

    std::optional<RankLoopProcess> holder;

protected:
    ScratchDir scratch;
    CountingOps ops;
    TFrmhigh Frmhigh{ops};
};

// Two and a half records: a file that appeared, cut short, after the table was loaded.
const Bytes cutShort = concat({recordBytes("Ann", 300), recordBytes("Bob", 200), Bytes(6, 0)});

struct RetryCase {
    const char* label;
    std::function<void(FailedTry&)> fail;  // before the first try
    const char* report;
    std::function<void(FailedTry&)> mend;  // before the second
    std::function<void(TFrmhigh&)> retry;
};

class FailedTryBeforeRanking : public FailedTry, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(FailedTryBeforeRanking, KeepsTheNameAndScoreForAnotherTry) {
    const RetryCase& c = GetParam();
    ModalScript script;
    bool openAfterReport = false;
    bool panelAfterReport = false;
    QString nameAfterReport;
    QString scoreAfterReport;
    QWidget* focusAfterReport = nullptr;
    QStringList linesAfterReport;
    int triesAfterReport = 0;
    bool panelAfterRetry = true;
    QStringList linesAfterRetry;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(activate(*dialog));  // the pad's keys go to the active window
            type(*dialog, "Zoe");
            c.fail(*this);
            press(*dialog, Qt::Key_Return);  // the report comes up from the event loop
            waitUntil([&] { return script.seenBoxes().size() == 2; }, 10000);
            if (!expectBoxesSoFar(script, 2, *dialog)) {
                return;
            }
            openAfterReport = dialog->isVisible();
            panelAfterReport = dialog->ui().pnlNewhigh->isVisible();
            nameAfterReport = dialog->ui().Edtname->text();
            scoreAfterReport = dialog->ui().lblScore->text();
            focusAfterReport = dialog->focusWidget();
            linesAfterReport = listLines(*dialog);
            triesAfterReport = ops.tries;

            c.mend(*this);
            c.retry(*dialog);
            panelAfterRetry = dialog->ui().pnlNewhigh->isVisible();
            linesAfterRetry = listLines(*dialog);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);  // viewing: closes at once
            expectClosed(*dialog);
        })
        .thenAnswerMessage();  // the report
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[1].text, c.report);
    EXPECT_EQ(script.seenBoxes()[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(openAfterReport);
    EXPECT_TRUE(panelAfterReport);
    EXPECT_EQ(nameAfterReport, "Zoe");
    EXPECT_EQ(scoreAfterReport, "95");
    EXPECT_EQ(focusAfterReport, Frmhigh.ui().Edtname);  // Enter again is the next try
    EXPECT_EQ(linesAfterReport, defaultLines);
    EXPECT_EQ(triesAfterReport, 1);

    EXPECT_FALSE(panelAfterRetry);
    QStringList ranked = defaultLines.mid(0, 8);
    ranked << "Zoe = 95" << "aaa = 93";
    EXPECT_EQ(linesAfterRetry, ranked);
    EXPECT_EQ(ops.tries, 2);
    EXPECT_FALSE(Frmhigh.isVisible());
    ScoreTable stored;
    stored.loadscores("veltrix");
    EXPECT_EQ(stored[9].name(), "Zoe");
    EXPECT_EQ(stored[9].score, 95);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedTryBeforeRanking,
    ::testing::Values(
        RetryCase{"LockHeldByAHungGame", [](FailedTry& t) { t.holdTheLock(); },
                  "Score file in use.", [](FailedTry& t) { t.holder->kill(); },
                  [](TFrmhigh& d) { QTest::mouseClick(d.ui().BtnOk, Qt::LeftButton); }},
        RetryCase{"FileNoLongerLoads", [](FailedTry&) { writeBytes("veltrix.score", cutShort); },
                  "Read beyond end of file.",
                  [](FailedTry&) { std::filesystem::remove("veltrix.score"); },
                  [](TFrmhigh& d) {
                      // The pad's south button, once the report has given the activation back.
                      EXPECT_TRUE(activate(d));
                      queueConfirm(d);
                      waitUntil([&] { return d.ui().pnlNewhigh->isHidden(); });
                  }}),
    [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.label); });

TEST_F(FailedTry, WhileTheLockIsWaitedForTheDialogRepaintsAndIgnoresThePlayer) {
    holdTheLock();
    ModalScript script;
    bool pressing = false;
    bool earlyDuringWait = false;
    bool lateDuringWait = false;
    int paintsEarly = 0;
    int paintsLate = 0;
    bool closedDuringWait = true;
    Clock::duration waited{};
    int triesAfterReport = 0;
    bool panelAfterReport = false;
    QString nameAfterReport;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(activate(*dialog));  // the pad's keys go to the active window
            type(*dialog, "Zoe");
            PaintCounter counter(dialog);
            // Still waiting: the try is under way and its report has not come up.
            const auto waiting = [&] {
                return pressing && script.seenBoxes().size() == 1 &&
                       QApplication::activeModalWidget() == dialog;
            };
            QTimer early;
            early.setSingleShot(true);
            QObject::connect(&early, &QTimer::timeout, [&] {
                earlyDuringWait = waiting();
                if (!earlyDuringWait) {
                    return;
                }
                paintsEarly = counter.paints;
                dialog->update();
                // Each of these would start a second try, or close the dialog with it running.
                press(*dialog, Qt::Key_Return);
                QTest::mouseClick(dialog->ui().BtnOk, Qt::LeftButton);
                dialog->confirm();  // the pad's south button
                type(*dialog, "X");
                dialog->stepName(NameStep::forward);  // the pad spells nothing either
                dialog->stepName(NameStep::remove);
                const bool closeCall = dialog->close();
                dialog->windowHandle()->close();  // the title bar's close box
                QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
                closedDuringWait = closeCall || !dialog->isVisible();
            });
            QTimer late;
            late.setSingleShot(true);
            QObject::connect(&late, &QTimer::timeout, [&] {
                lateDuringWait = waiting();
                paintsLate = counter.paints;
            });
            early.start(300);
            late.start(900);
            pressing = true;
            const Clock::time_point pressed = Clock::now();
            press(*dialog, Qt::Key_Return);  // the try goes on from the event loop
            waitUntil([&] { return script.seenBoxes().size() == 2; }, 10000);
            waited = Clock::now() - pressed;
            pressing = false;
            if (!expectBoxesSoFar(script, 2, *dialog)) {
                return;
            }
            triesAfterReport = ops.tries;
            panelAfterReport = dialog->ui().pnlNewhigh->isVisible();
            nameAfterReport = dialog->ui().Edtname->text();
            holder->kill();
            // The clicks during the wait left the focus on the close button.
            QTest::mouseClick(dialog->ui().BtnOk, Qt::LeftButton);
            QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
            expectClosed(*dialog);
        })
        .thenAnswerMessage();  // the report
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(earlyDuringWait) << "no event was handled while the lock was waited for";
    EXPECT_TRUE(lateDuringWait);
    EXPECT_GT(paintsLate, paintsEarly) << "the dialog was not repainted while it waited";
    EXPECT_FALSE(closedDuringWait);
    ASSERT_EQ(script.seenBoxes().size(), 2u);  // no "highscore not added" while waiting
    EXPECT_EQ(script.seenBoxes()[1].text, "Score file in use.");
    EXPECT_GE(waited, ScoreFileLock::longestWait);
    EXPECT_LT(waited, ScoreFileLock::longestWait + std::chrono::seconds(8));
    EXPECT_EQ(triesAfterReport, 1);
    EXPECT_TRUE(panelAfterReport);
    EXPECT_EQ(nameAfterReport, "Zoe");
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zoe");  // the last Enter stored it, once
    EXPECT_EQ(Frmhigh.scores()[10].score, 93);
}

// A failed try has been reported: the player may give the entry up. The next game's entry is
// held to its name again.
TEST_F(FailedTry, ThenACloseRequestSaysHighscoreNotAddedAndCloses) {
    ModalScript script;
    bool openAfterGivingUp = true;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            type(*dialog, "Zoe");
            writeBytes("veltrix.score", cutShort);
            press(*dialog, Qt::Key_Return);
            if (!expectBoxesSoFar(script, 2, *dialog)) {
                return;
            }
            dialog->close();  // the notice comes up inside the request
            openAfterGivingUp = dialog->isVisible();
            expectClosed(*dialog);
        })
        .thenAnswerMessage()   // Read beyond end of file
        .thenAnswerMessage();  // highscore not added
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(openAfterGivingUp);
    ASSERT_EQ(script.seenBoxes().size(), 3u);
    EXPECT_EQ(script.seenBoxes()[2].text, "highscore not added");
    EXPECT_EQ(readBytes("veltrix.score"), cutShort);

    std::filesystem::remove("veltrix.score");
    ModalScript next;
    bool openAfterRefusal = false;
    next.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->close();
            openAfterRefusal = dialog->isVisible();
            press(*dialog, Qt::Key_Return);
            dialog->close();
            expectClosed(*dialog);
        })
        .thenAnswerMessage();  // highscore not added
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(next.finished());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zoe");
}

}  // namespace
