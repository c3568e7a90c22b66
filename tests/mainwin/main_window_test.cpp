// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven by real key and mouse events: commands, pause, Non Stop, the held
// arrows and the game-over sequence.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "mainwin/help_text.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        Frmmain.setHighScoreDialog(Frmhigh);
        Frmmain.show();
        Frmmain.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    }

    void key(Qt::Key k) { QTest::keyClick(&Frmmain, k); }
    void typeChar(char c) { QTest::keyClick(&Frmmain, c); }

    // An auto-repeat pair as the window system sends it for a held key: the press follows the
    // release, and the pair may or may not be flagged as a repeat. Returns whether the key
    // still counted as held in between; no event runs between the two, so no timer can decide.
    bool repeatPair(Qt::Key k, bool flagged) {
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(), flagged);
        QApplication::sendEvent(&Frmmain, &release);
        const bool heldBetween = Frmmain.state().keyup;
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), flagged);
        QApplication::sendEvent(&Frmmain, &press);
        return heldBetween;
    }

    // Lets the event loop run until a release sent now has counted, however long the window
    // waits for a repeat's press: a tap of another arrow is released after that same wait, so
    // any release still pending from before has counted too by then.
    bool waitOutTheReleaseGrace(Qt::Key otherArrow, bool TGameState::*otherFlag) {
        QTest::keyPress(&Frmmain, otherArrow);
        QTest::keyRelease(&Frmmain, otherArrow);
        return waitUntil([&] { return !(Frmmain.state().*otherFlag); });
    }

    // The next tick ends the running game with the given score.
    void endGameWith(std::int32_t score) {
        TGameState& s = Frmmain.state();
        s.score = score;
        s.lives = 1;
        s.carx = -50.0;
    }

    QRgb arenaPixel(int x, int y) const { return Frmmain.picarena->image().pixel(x, y); }

    ScratchDir scratch;
    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
};

constexpr QRgb yellow = 0xFFFFFF00;
constexpr QRgb white = 0xFFFFFFFF;

// Closes the high-score dialog as a player would, with its Close button.
void clickClose(QWidget* modal) {
    auto* dialog = qobject_cast<TFrmhigh*>(modal);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->ui().btnclose, Qt::LeftButton);
}

}  // namespace

TEST_F(MainWindowTest, BeforeTheFirstGamePauseDoesNothingAndF3ShowsTheNormalTable) {
    typeChar('p');
    QTest::mouseClick(Frmmain.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());

    ModalScript script;
    QString firstLine;
    script.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        firstLine = dialog->ui().memscore->toPlainText().section('\n', 0, 0);
        clickClose(modal);
    });
    key(Qt::Key_F3);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(firstLine, "aaa = 117");
    EXPECT_EQ(Frmhigh.scores().scorefile(), "veltrix");
    EXPECT_EQ(arenaPixel(60, 120), white);  // no banner on the blank picture
    EXPECT_FALSE(QFile::exists("veltrix.score"));
}

TEST_F(MainWindowTest, ANewGameShowsItsLabelsAndTheArena) {
    key(Qt::Key_F2);
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());
    EXPECT_EQ(Frmmain.lblscore->text(), "score = 0");
    EXPECT_EQ(Frmmain.lbllives->text(), "lives = 3");
    EXPECT_EQ(Frmmain.lbllevel->text(), "Level = 1");
    EXPECT_EQ(Frmmain.lblhigh->text(), "High Score = 0");
    EXPECT_EQ(arenaPixel(60, 120), yellow);
}

TEST_F(MainWindowTest, ANewGameDuringAGameKeepsTheTicksPeriod) {
    key(Qt::Key_F2);
    // Late in a period, a restarted timer would have its whole period ahead of it again.
    ASSERT_TRUE(waitUntil([&] { return Frmmain.Tmrgo->remainingTime() < 30; }));
    const int before = Frmmain.Tmrgo->remainingTime();
    key(Qt::Key_F2);  // delivered at once: no tick can run in between
    EXPECT_LE(Frmmain.Tmrgo->remainingTime(), before);
    EXPECT_EQ(Frmmain.state().score, 0);
}

TEST_F(MainWindowTest, PTogglesPauseAndTheBannerShowsWhilePaused) {
    key(Qt::Key_F2);
    typeChar('p');
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());
    const QImage paused = Frmmain.picarena->image().copy();
    typeChar('P');
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());

    // The banner's text is dark on the yellow field, somewhere right of (50, 100).
    int dark = 0;
    for (int x = 50; x < 450; ++x) {
        for (int y = 100; y < 170; ++y) {
            dark += qGray(paused.pixel(x, y)) < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 500);
    ASSERT_TRUE(waitUntil([&] { return Frmmain.picarena->image() != paused; }));  // next tick

    QTest::mouseClick(Frmmain.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());
}

TEST_F(MainWindowTest, F1ShowsTheHelpWithTheGamePausedAndEnterOrEscLeavesItPaused) {
    const struct {
        bool inAGame;
        Qt::Key closer;
    } cases[] = {{false, Qt::Key_Return}, {true, Qt::Key_Return}, {true, Qt::Key_Escape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inAGame ? "in a game" : "before the first game");
        if (c.inAGame) {
            key(Qt::Key_F2);
            ASSERT_TRUE(Frmmain.Tmrgo->isActive());
        }
        ModalScript script;
        bool stoppedWhileShown = false;
        script.then([&](QWidget* modal) {
            script.record(modal);
            stoppedWhileShown = !Frmmain.Tmrgo->isActive();
            QTest::keyClick(modal, c.closer);
        });
        key(Qt::Key_F1);
        ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
        ASSERT_EQ(script.seenBoxes().size(), 1u);
        EXPECT_EQ(script.seenBoxes()[0].title, "Veltrix");
        EXPECT_EQ(script.seenBoxes()[0].text, helpText());
        EXPECT_TRUE(stoppedWhileShown);
        QTest::qWait(Frmmain.Tmrgo->interval() * 2);
        EXPECT_FALSE(Frmmain.Tmrgo->isActive()) << "the game stays paused";
        EXPECT_EQ(Frmmain.state().lives, c.inAGame ? 3 : 0);
    }
}

TEST_F(MainWindowTest, F4SwitchesNonStopAndStartsANewGameEachTime) {
    key(Qt::Key_F2);
    Frmmain.state().score = 40;
    key(Qt::Key_F4);
    EXPECT_EQ(Frmmain.lblnonstop->text(), "Non Stop");
    EXPECT_TRUE(Frmmain.state().nonstop);
    EXPECT_EQ(Frmmain.state().score, 0);
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());

    QTest::mouseClick(Frmmain.btnnonstop, Qt::LeftButton);
    EXPECT_EQ(Frmmain.lblnonstop->text(), "Normal");
    EXPECT_FALSE(Frmmain.state().nonstop);
    EXPECT_EQ(Frmmain.state().lives, 3);
}

TEST_F(MainWindowTest, AHeldArrowStaysHeldThroughAutoRepeatPairs) {
    key(Qt::Key_F2);
    QTest::keyPress(&Frmmain, Qt::Key_Up);
    for (int pair = 0; pair < 20; ++pair) {
        ASSERT_TRUE(repeatPair(Qt::Key_Up, pair % 3 != 0)) << "pair " << pair;  // some unflagged
        // Left and right taps in turn, so the car keeps to its line.
        ASSERT_TRUE(pair % 2 == 0 ? waitOutTheReleaseGrace(Qt::Key_Left, &TGameState::keyleft)
                                  : waitOutTheReleaseGrace(Qt::Key_Right, &TGameState::keyright));
        ASSERT_TRUE(Frmmain.state().keyup) << "pair " << pair;
    }
    EXPECT_GT(Frmmain.state().carspeed, 1.0);

    QTest::keyRelease(&Frmmain, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return !Frmmain.state().keyup; }));
}

TEST_F(MainWindowTest, EachArrowSetsAndClearsItsOwnFlag) {
    const struct { Qt::Key key; bool TGameState::*flag; } arrows[] = {
        {Qt::Key_Left, &TGameState::keyleft}, {Qt::Key_Up, &TGameState::keyup},
        {Qt::Key_Right, &TGameState::keyright}, {Qt::Key_Down, &TGameState::keydown},
    };
    for (const auto& a : arrows) {
        QTest::keyPress(&Frmmain, a.key, Qt::ShiftModifier);  // modifiers make no difference
        EXPECT_TRUE(Frmmain.state().*a.flag);
        QTest::keyRelease(&Frmmain, a.key, Qt::ShiftModifier);
        EXPECT_TRUE(waitUntil([&] { return !(Frmmain.state().*a.flag); }));
    }
}

TEST_F(MainWindowTest, LosingTheKeyboardToAModalBoxReleasesTheControlKeys) {
    key(Qt::Key_F2);
    QTest::keyPress(&Frmmain, Qt::Key_Left);
    QTest::keyPress(&Frmmain, Qt::Key_Up);
    ASSERT_TRUE(Frmmain.state().keyup);

    ModalScript script;
    bool heldWhileOpen = true;
    script.then([&](QWidget* modal) {
        heldWhileOpen = Frmmain.state().keyup || Frmmain.state().keyleft;
        clickClose(modal);
    });
    key(Qt::Key_F3);

    EXPECT_FALSE(heldWhileOpen);
    EXPECT_FALSE(Frmmain.state().keyup);
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());  // the view leaves the game paused
}

TEST_F(MainWindowTest, ClickingAButtonLeavesTheKeysWithTheWindow) {
    QTest::mouseClick(Frmmain.Btnnew, Qt::LeftButton);
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());
    EXPECT_NE(QApplication::focusWidget(), Frmmain.Btnnew);
    QTest::keyPress(QApplication::focusWidget() ? QApplication::focusWidget() : &Frmmain,
                    Qt::Key_Right);
    EXPECT_TRUE(Frmmain.state().keyright);
}

TEST_F(MainWindowTest, GameOverInNonStopOffersTheScoreToTheNonStopTable) {
    key(Qt::Key_F4);
    ModalScript script;
    script.thenAnswerMessage()  // game over
        .thenAnswerMessage()    // you have a high score
        .then([](QWidget* modal) {
            auto* dialog = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(dialog->ui().Edtname, "Zoe");
            QTest::keyClick(dialog->ui().Edtname, Qt::Key_Return);
            clickClose(modal);
        });
    endGameWith(95);

    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[0].text, "game over\nyour score was 95");
    EXPECT_EQ(script.seenBoxes()[1].text, "you have a high score");
    EXPECT_EQ(Frmhigh.scores().scorefile(), "nonstop");
    EXPECT_TRUE(QFile::exists("nonstop.score"));
    EXPECT_FALSE(QFile::exists("veltrix.score"));
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Zoe");
    EXPECT_EQ(Frmmain.lblhigh->text(), "high score = 95");
    // The next game has started at once.
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());
    EXPECT_EQ(Frmmain.state().lives, 3);
    EXPECT_EQ(Frmmain.state().score, 0);
}

TEST_F(MainWindowTest, TheRunsBestChangesOnlyOnANewBest) {
    key(Qt::Key_F2);
    const struct { std::int32_t score, best; const char* label; } games[] = {
        {30, 30, "high score = 30"}, {10, 30, "high score = 30"}, {31, 31, "high score = 31"},
    };
    for (const auto& g : games) {
        ModalScript script;
        script.thenAnswerMessage();  // no place in the default table: no dialog
        endGameWith(g.score);
        ASSERT_TRUE(waitUntil([&] { return script.finished() && Frmmain.state().lives == 3; }));
        EXPECT_EQ(Frmmain.lblhigh->text(), g.label) << "after " << g.score;
        EXPECT_EQ(Frmmain.state().best, g.best);
    }
    EXPECT_FALSE(QFile::exists("veltrix.score"));
}

TEST_F(MainWindowTest, ATableThatCannotBeLoadedLeavesTheGameStoppedUntilANewGame) {
    QFile file("veltrix.score");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(30, '\0'));  // two and a half records
    file.close();

    key(Qt::Key_F2);
    ModalScript script;
    script.thenAnswerMessage().thenAnswerMessage();
    endGameWith(200);
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[1].text, "Read beyond end of file.");
    EXPECT_EQ(script.seenBoxes()[1].icon, QMessageBox::Critical);

    QTest::qWait(120);
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());
    EXPECT_EQ(Frmmain.state().lives, 0);
    EXPECT_EQ(Frmmain.lblhigh->text(), "High Score = 0");
    typeChar('p');
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());

    key(Qt::Key_F2);
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());
    EXPECT_EQ(Frmmain.state().lives, 3);
}
