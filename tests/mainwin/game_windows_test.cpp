// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows as the desktop sees them: the high-score dialog and every notice belong to
// a window of the game (so they stay above it and get no task-bar entries of their own), yet come
// up where they always have: the dialog at 303, 112, the notices in the middle of the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <vector>

#include "mainwin/game_windows.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

// What a modal window said about its owner while it was open.
struct Seen {
    QString text;
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    QPoint pos;
    QPoint centre;
};

Seen look(QWidget* modal) {
    Seen seen;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
    }
    seen.parent = modal->parentWidget();
    seen.transientParent = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
    seen.pos = modal->pos();
    seen.centre = modal->frameGeometry().center();
    return seen;
}

QPoint screenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

void clickClose(TFrmhigh& dialog) { QTest::mouseClick(dialog.ui().btnclose, Qt::LeftButton); }

class GameWindowsTest : public ::testing::Test {
protected:
    GameWindowsTest() {
        // Well away from the screen's middle, so a box centred over it would show.
        Frmmain.move(0, 0);
        Frmmain.show();
        Frmmain.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    }

    ScratchDir scratch;
    GameWindows windows;
    TFrmmain& Frmmain = windows.Frmmain;
    TFrmhigh& Frmhigh = windows.Frmhigh;
};

}  // namespace

TEST_F(GameWindowsTest, TheDialogBelongsToTheMainWindowKeepsItsBoxesAndItsPlace) {
    EXPECT_EQ(Frmhigh.parentWidget(), &Frmmain);
    EXPECT_TRUE(Frmhigh.isWindow());
    EXPECT_EQ(Frmhigh.windowType(), Qt::Dialog);
    EXPECT_TRUE(Frmhigh.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(Frmhigh.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    ModalScript script;
    Seen seen;
    QWidget* modal = nullptr;
    script.then([&](QWidget* shown) {
        modal = shown;
        seen = look(shown);
        clickClose(Frmhigh);
    });
    QTest::keyClick(&Frmmain, Qt::Key_F3);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(modal, &Frmhigh);
    EXPECT_EQ(seen.parent, &Frmmain);
    ASSERT_NE(Frmmain.windowHandle(), nullptr);
    EXPECT_EQ(seen.transientParent, Frmmain.windowHandle());
    EXPECT_EQ(seen.pos, QPoint(303, 112));
}

TEST_F(GameWindowsTest, EachNoticeBelongsToTheWindowUnderItAndComesUpInTheScreensMiddle) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    std::vector<Seen> seen;
    auto lookAndAnswer = [&](QWidget* modal) {
        seen.push_back(look(modal));
        ModalScript::answer(modal);
    };
    ModalScript script;
    script.then(lookAndAnswer)  // game over
        .then(lookAndAnswer)    // you have a high score
        .then([&](QWidget*) {
            clickClose(Frmhigh);  // refused while the name is missing: a notice says so
            QTest::keyClick(Frmhigh.ui().Edtname, Qt::Key_A, Qt::ControlModifier);  // over all of it
            QTest::keyClicks(Frmhigh.ui().Edtname, "Ada");
            QTest::keyClick(Frmhigh.ui().Edtname, Qt::Key_Return);
            clickClose(Frmhigh);
        })
        .then(lookAndAnswer);  // highscore not added, over the dialog

    TGameState& s = Frmmain.state();
    s.score = 95;  // beats the default table's last place
    s.lives = 1;
    s.carx = -50.0;  // the next tick crashes the car
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));

    const struct { const char* text; QWidget* owner; } expected[] = {
        {"game over\nyour score was 95", &Frmmain},
        {"you have a high score", &Frmmain},
        {"highscore not added", &Frmhigh},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[i].text);
        EXPECT_EQ(seen[i].parent, expected[i].owner) << seen[i].text.toStdString();
        EXPECT_EQ(seen[i].transientParent, expected[i].owner->windowHandle())
            << seen[i].text.toStdString();
        EXPECT_LE((seen[i].centre - screenCentre()).manhattanLength(), 2)
            << seen[i].text.toStdString() << " centred at " << seen[i].centre.x() << ","
            << seen[i].centre.y();
    }
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Ada");  // 95 ranks ninth
}
