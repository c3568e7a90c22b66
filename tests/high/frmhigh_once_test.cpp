// SPDX-License-Identifier: GPL-3.0-or-later
// An entry is stored once, however its confirms arrive: a confirm handled after the try that
// stored it, two confirms in one go, a confirm in the last step of a failed wait. Each confirm
// reaches the dialog from the event loop, as a pad's press and a queued key do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "frmhigh_test_support.h"
#include "high/score_file_lock.h"
#include "score_test_support.h"
#include "tests/support/modal_script.h"
#include "tests/support/wait.h"

namespace {

using Clock = std::chrono::steady_clock;

// A confirm queued for the dialog, handled when the event loop next runs.
using QueueConfirm = std::function<void(TFrmhigh&)>;

// Enter queued to the name box, as a key posted to the widget with the focus arrives.
void queueEnter(TFrmhigh& dialog) {
    QWidget* box = dialog.ui().Edtname;
    QCoreApplication::postEvent(
        box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(
        box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

struct QueueCase {
    const char* label;
    QueueConfirm queue;
};

const auto queueCases = ::testing::Values(QueueCase{"EnterQueuedToTheNameBox", queueEnter},
                                          QueueCase{"ConfirmQueued", queueConfirm});

std::string caseName(const ::testing::TestParamInfo<QueueCase>& info) {
    return info.param.label;
}

// How many of the file's entries carry the name.
int storedTimes(const std::string& name) {
    ScoreTable stored;
    stored.loadscores("veltrix");
    int times = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        times += stored[slot].name() == name ? 1 : 0;
    }
    return times;
}

// The real calls, with a hook on the save's last step (the new file renamed over the table), on
// each try at the lock, and a count of the tries (each opens the folder once). busyTries makes
// the lock look held by another game for that many tries at storing the entry.
class HookedOps : public ScoreFileOps {
public:
    std::function<void()> onReplace;
    std::function<void(Clock::duration waited)> onBusyLock;
    int busyTries = 0;
    int tries = 0;

    int openFolder(const std::string& dir) override {
        ++tries;
        firstLock_.reset();
        return ScoreFileOps::openFolder(dir);
    }
    int tryLock(int fd) override {
        if (tries > busyTries) {
            return ScoreFileOps::tryLock(fd);
        }
        const Clock::time_point now = Clock::now();
        if (!firstLock_) {
            firstLock_ = now;
        }
        if (onBusyLock) {
            onBusyLock(now - *firstLock_);
        }
        errno = EWOULDBLOCK;
        return -1;
    }
    int rename(const std::string& from, const std::string& to) override {
        const int result = ScoreFileOps::rename(from, to);
        if (onReplace) {
            onReplace();
        }
        return result;
    }

private:
    std::optional<Clock::time_point> firstLock_;
};

class StoredOnce : public ::testing::TestWithParam<QueueCase> {
protected:
    ScratchDir scratch;
    HookedOps ops;
    TFrmhigh Frmhigh{ops};
};

// Closes the dialog, through its close button if the last confirm left it open.
void closeAfterStoring(TFrmhigh& dialog) {
    QTest::qWait(50);  // whatever was queued is handled
    if (dialog.isVisible()) {
        QTest::mouseClick(dialog.ui().btnclose, Qt::LeftButton);
    }
    expectClosed(dialog);
}

TEST_P(StoredOnce, AConfirmHandledAfterTheTryStoredTheEntryStoresNothing) {
    ModalScript script;
    int tries = 0;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            type(*dialog, "Zoe");
            // The confirm comes while the try is saving, and is handled once it has ended.
            ops.onReplace = [&] { GetParam().queue(*dialog); };
            press(*dialog, Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return dialog->ui().pnlNewhigh->isHidden(); }));
            ops.onReplace = nullptr;
            closeAfterStoring(*dialog);
            tries = ops.tries;
        });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(storedTimes("Zoe"), 1);
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(Frmhigh.scores()[10].name(), "aaa");  // nothing pushed off by a second copy
    EXPECT_EQ(Frmhigh.scores()[10].score, 93);
}

// Two pads' South read at once.
TEST_P(StoredOnce, TwoConfirmsInOneGoStoreOneEntry) {
    ModalScript script;
    int tries = 0;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            type(*dialog, "Zoe");
            GetParam().queue(*dialog);
            GetParam().queue(*dialog);
            ASSERT_TRUE(waitUntil([&] { return dialog->ui().pnlNewhigh->isHidden(); }));
            closeAfterStoring(*dialog);
            tries = ops.tries;
        });
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(storedTimes("Zoe"), 1);
    EXPECT_EQ(tries, 1);
}

// The lock stays taken for the whole wait; a confirm comes in its last steps. The report of the
// failed wait is the only one, and while it is up nothing tries again underneath it.
TEST_P(StoredOnce, AConfirmInTheLastStepOfAFailedWaitStartsNoTryUnderItsReport) {
    ops.busyTries = 1;  // the second try would find the lock free, and store
    ops.onBusyLock = [this](Clock::duration waited) {
        if (waited >= ScoreFileLock::longestWait - std::chrono::milliseconds(30)) {
            GetParam().queue(Frmhigh);
        }
    };
    ModalScript script;
    int triesUnderReport = 0;
    bool panelUnderReport = false;
    int reportsOpen = 0;
    bool panelAfterReport = false;
    QString nameAfterReport;
    script.thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            TFrmhigh* dialog = asDialog(modal);
            ASSERT_NE(dialog, nullptr);
            type(*dialog, "Zoe");
            press(*dialog, Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return script.seenBoxes().size() == 2; }, 10000));
            ops.onBusyLock = nullptr;
            panelAfterReport = dialog->ui().pnlNewhigh->isVisible();
            nameAfterReport = dialog->ui().Edtname->text();
            dialog->close();  // after the failure: highscore not added, and closes
            expectClosed(*dialog);
        })
        .then([&](QWidget* modal) {  // Score file in use
            QTest::qWait(100);  // the queued confirms are handled under the report
            triesUnderReport = ops.tries;
            panelUnderReport = Frmhigh.ui().pnlNewhigh->isVisible();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                reportsOpen += w->isVisible() && qobject_cast<QMessageBox*>(w) != nullptr ? 1 : 0;
            }
            script.record(modal);
            ModalScript::answer(modal);
        })
        .thenAnswerMessage();  // highscore not added
    Frmhigh.sendscore("veltrix", 95);

    EXPECT_EQ(ops.tries, 1);  // nothing tried again but by the player
    EXPECT_EQ(storedTimes("Zoe"), 0);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(script.seenBoxes().size(), 3u);
    EXPECT_EQ(script.seenBoxes()[1].text, "Score file in use.");
    EXPECT_EQ(script.seenBoxes()[2].text, "highscore not added");
    EXPECT_EQ(triesUnderReport, 1);
    EXPECT_TRUE(panelUnderReport);
    EXPECT_EQ(reportsOpen, 1);
    EXPECT_TRUE(panelAfterReport);
    EXPECT_EQ(nameAfterReport, "Zoe");
}

INSTANTIATE_TEST_SUITE_P(Confirms, StoredOnce, queueCases, caseName);

}  // namespace
