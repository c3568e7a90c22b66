// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the high-score dialog played with a pad that SDL treats as a real one: the
// flags the tick reads, the commands its buttons stand for, a pad and a key on one control, and
// the pad while the game is not the active program.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "mainwin/commands.h"
#include "mainwin/help_text.h"
#include "mainwin/pad_commands.h"
#include "tests/platform/virtual_pad.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

class PadWindowTest : public ::testing::Test {
protected:
    PadWindowTest() {
        Frmmain.setHighScoreDialog(Frmhigh);
        Frmmain.show();
        Frmmain.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
        // The window looks for pads a moment after its first frame.
        EXPECT_TRUE(waitUntil([&] { return Frmmain.gamepads().running(); }));
        pad = std::make_unique<VirtualPad>();
        EXPECT_TRUE(pad->attached());
        EXPECT_TRUE(waitUntil([&] { return Frmmain.gamepads().connected() == 1; }));
    }
    ~PadWindowTest() override { pad.reset(); }  // unplugged while the window still reads it

    // Lets the pads be polled a few times, for checking that nothing came of a change.
    static void letPadsPoll() { QTest::qWait(Gamepads::padIntervalMs * 4); }
    // Until the keys the pad posted have been handled.
    static void letKeysArrive() { QTest::qWait(20); }

    // The next tick ends the running game with the given score.
    void endGameWith(std::int32_t score) {
        TGameState& s = Frmmain.state();
        s.score = score;
        s.lives = 1;
        s.carx = -50.0;
    }

    ScratchDir scratch;
    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
    std::unique_ptr<VirtualPad> pad;
};

// Another program's window: while it is active, no window of the game is.
class OtherProgram {
public:
    OtherProgram() {
        window_.resize(100, 100);
        window_.show();
        window_.requestActivate();
    }
    bool active() { return QTest::qWaitForWindowActive(&window_) && !QApplication::activeWindow(); }

private:
    QWindow window_;
};

struct Direction {
    const char* name;
    std::function<bool(VirtualPad&, bool)> hold;  // holds or lets go
    bool TGameState::*flag;
};

bool dpad(VirtualPad& pad, SDL_GameControllerButton b, bool held) {
    return held ? pad.press(b) : pad.release(b);
}

const std::vector<Direction>& directions() {
    static const std::vector<Direction> all{
        {"D-pad left", [](VirtualPad& p, bool h) { return dpad(p, SDL_CONTROLLER_BUTTON_DPAD_LEFT, h); },
         &TGameState::keyleft},
        {"D-pad up", [](VirtualPad& p, bool h) { return dpad(p, SDL_CONTROLLER_BUTTON_DPAD_UP, h); },
         &TGameState::keyup},
        {"D-pad right", [](VirtualPad& p, bool h) { return dpad(p, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, h); },
         &TGameState::keyright},
        {"D-pad down", [](VirtualPad& p, bool h) { return dpad(p, SDL_CONTROLLER_BUTTON_DPAD_DOWN, h); },
         &TGameState::keydown},
        {"stick left", [](VirtualPad& p, bool h) { return p.setAxis(SDL_CONTROLLER_AXIS_LEFTX, h ? -30000 : 0); },
         &TGameState::keyleft},
        {"stick up", [](VirtualPad& p, bool h) { return p.setAxis(SDL_CONTROLLER_AXIS_LEFTY, h ? -30000 : 0); },
         &TGameState::keyup},
        {"stick right", [](VirtualPad& p, bool h) { return p.setAxis(SDL_CONTROLLER_AXIS_LEFTX, h ? 30000 : 0); },
         &TGameState::keyright},
        {"stick down", [](VirtualPad& p, bool h) { return p.setAxis(SDL_CONTROLLER_AXIS_LEFTY, h ? 30000 : 0); },
         &TGameState::keydown},
        {"right trigger", [](VirtualPad& p, bool h) { return p.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, h ? 30000 : 0); },
         &TGameState::keyup},
        {"left trigger", [](VirtualPad& p, bool h) { return p.setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, h ? 30000 : 0); },
         &TGameState::keydown},
    };
    return all;
}

bool anyFlag(const TGameState& s) { return s.keyleft || s.keyup || s.keyright || s.keydown; }

}  // namespace

TEST_F(PadWindowTest, EachDirectionHoldsTheFlagTheTickReads) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    for (const Direction& d : directions()) {
        ASSERT_TRUE(d.hold(*pad, true)) << d.name;
        EXPECT_TRUE(Frmmain.state().*d.flag) << d.name;
        TGameState others = Frmmain.state();
        others.*d.flag = false;
        EXPECT_FALSE(anyFlag(others)) << d.name;
        ASSERT_TRUE(d.hold(*pad, false)) << d.name;
        EXPECT_FALSE(anyFlag(Frmmain.state())) << d.name;
    }
}

TEST_F(PadWindowTest, AHeldTriggerDrivesTheCar) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    EXPECT_TRUE(waitUntil([&] { return Frmmain.state().carspeed > 1.0; }));
    ASSERT_TRUE(pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
}

TEST_F(PadWindowTest, ThePadAndItsKeyAreOneControlLetGoInEitherOrder) {
    for (const bool keyFirst : {true, false}) {
        QTest::keyPress(&Frmmain, Qt::Key_Left);
        ASSERT_TRUE(pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        if (keyFirst) {
            QTest::keyRelease(&Frmmain, Qt::Key_Left);
            QTest::qWait(ControlKeys::releaseGraceMs * 2);  // wherever a release waits for a repeat
            EXPECT_TRUE(Frmmain.state().keyleft) << "the pad still holds it";
            ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        } else {
            ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
            EXPECT_TRUE(Frmmain.state().keyleft) << "the key still holds it";
            QTest::keyRelease(&Frmmain, Qt::Key_Left);
        }
        EXPECT_TRUE(waitUntil([&] { return !Frmmain.state().keyleft; })) << keyFirst;
    }
}

TEST_F(PadWindowTest, UnpluggingThePadLetsGoOfWhatItHeld) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(pad->press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    ASSERT_TRUE(pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    ASSERT_TRUE(Frmmain.state().keyright && Frmmain.state().keyup);
    pad->unplug();
    ASSERT_TRUE(waitUntil([&] { return Frmmain.gamepads().connected() == 0; }));
    EXPECT_FALSE(anyFlag(Frmmain.state()));
    EXPECT_EQ(Frmmain.gamepads().pollIntervalMs(), Gamepads::hotPlugIntervalMs);
}

TEST_F(PadWindowTest, BackStartAndWestAreNewGamePauseAndNonStop) {
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_START));  // before the first game: nothing
    letKeysArrive();
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());

    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_BACK));
    ASSERT_TRUE(waitUntil([&] { return Frmmain.Tmrgo->isActive(); }));
    EXPECT_EQ(Frmmain.state().lives, 3);

    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_START));
    ASSERT_TRUE(waitUntil([&] { return !Frmmain.Tmrgo->isActive(); }));
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_START));
    ASSERT_TRUE(waitUntil([&] { return Frmmain.Tmrgo->isActive(); }));

    Frmmain.state().score = 40;
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_X));
    ASSERT_TRUE(waitUntil([&] { return Frmmain.state().nonstop; }));
    EXPECT_EQ(Frmmain.lblnonstop->text(), "Non Stop");
    EXPECT_EQ(Frmmain.state().score, 0);
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_X));
    ASSERT_TRUE(waitUntil([&] { return !Frmmain.state().nonstop; }));
    EXPECT_EQ(Frmmain.lblnonstop->text(), "Normal");
}

TEST_F(PadWindowTest, NorthViewsTheTableWhereEastDoesNothingAndSouthCloses) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    bool stayedOpen = false;
    bool closedBySouth = false;
    bool backIgnored = false;
    script.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_B));  // Esc: the dialog has no cancel
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_BACK));  // F2 goes to the dialog, not the game
        letKeysArrive();
        stayedOpen = dialog->isVisible();
        backIgnored = !Frmmain.Tmrgo->isActive();
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));  // Enter presses Close, which has the focus
        closedBySouth = waitUntil([&] { return !dialog->isVisible(); });
    });
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_Y));
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(backIgnored);
    EXPECT_TRUE(closedBySouth);
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());  // the view leaves the game paused
}

TEST_F(PadWindowTest, GuideShowsTheHelpWithTheGamePausedAndSouthClosesIt) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    bool closedBySouth = false;
    script.then([&](QWidget* modal) {
        script.record(modal);
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));  // Enter
        closedBySouth = waitUntil([&] { return !modal->isVisible(); });
    });
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_GUIDE));
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(script.seenBoxes().size(), 1u);
    EXPECT_EQ(script.seenBoxes()[0].text, helpText());
    EXPECT_TRUE(closedBySouth);
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());  // the help leaves the game paused
}

TEST_F(PadWindowTest, AGameOverPlayedWithThePadAloneKeepsTheOfferedName) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    script
        .then([&](QWidget* modal) {  // game over: north and west do nothing in a message
            script.record(modal);
            ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_Y));
            ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_X));
            letKeysArrive();
            ASSERT_TRUE(modal->isVisible());
            ASSERT_FALSE(Frmmain.state().nonstop);
            ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));
        })
        .then([&](QWidget* modal) {  // you have a high score: east answers it as Esc does
            script.record(modal);
            ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_B));
        })
        .then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));  // Enter keeps the offered name
            ASSERT_TRUE(waitUntil([&] { return !dialog->ui().pnlNewhigh->isVisible(); }));
            ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));  // then presses Close
        });
    endGameWith(95);

    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(script.seenBoxes().size(), 2u);
    EXPECT_EQ(script.seenBoxes()[0].text, "game over\nyour score was 95");
    EXPECT_EQ(script.seenBoxes()[1].text, "you have a high score");
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Name");
    EXPECT_EQ(Frmhigh.scores()[9].score, 95);
    EXPECT_TRUE(QFile::exists("veltrix.score"));
    EXPECT_EQ(Frmmain.lblhigh->text(), "high score = 95");
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());  // the next game has begun
    EXPECT_FALSE(Frmmain.state().nonstop);
}

TEST_F(PadWindowTest, ThePadIsIgnoredWhileAnotherProgramIsActive) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP));
    ASSERT_TRUE(Frmmain.state().keyup);
    {
        OtherProgram other;
        ASSERT_TRUE(other.active());
        EXPECT_FALSE(Frmmain.state().keyup) << "leaving the game lets go";
        EXPECT_EQ(Frmmain.gamepads().pollIntervalMs(), Gamepads::hotPlugIntervalMs);

        ASSERT_TRUE(pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_START));
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_X));
        letKeysArrive();
        EXPECT_FALSE(anyFlag(Frmmain.state()));
        EXPECT_TRUE(Frmmain.Tmrgo->isActive());
        EXPECT_FALSE(Frmmain.state().nonstop);
    }
    // Back in the game, what the pad holds counts again.
    Frmmain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    EXPECT_TRUE(waitUntil([&] { return Frmmain.state().keyup && Frmmain.state().keyleft; }));
    EXPECT_EQ(Frmmain.gamepads().pollIntervalMs(), Gamepads::padIntervalMs);
}

TEST_F(PadWindowTest, ALostLifeRumblesThePadStronglyAndAGoalLightly) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    TGameState& s = Frmmain.state();
    const struct {
        const char* event;
        std::function<void()> arrange;
        std::optional<VirtualPad::Rumble> felt;
    } cases[] = {
        {"a crash",
         [&] { s.cars[1] = TCar{250, 144, 40, 0, 0, Colour::red, true}; },
         VirtualPad::Rumble{0xFFFF, 0xC000}},
        {"leaving the arena", [&] { s.carx = -50.0; }, VirtualPad::Rumble{0xFFFF, 0xC000}},
        {"a goal",
         [&] {
             s.holex = 300;
             s.holey = 150;
             s.holesize = 20;
             s.ballon = true;
             s.ballx = 297.0;
             s.bally = 150.0;
             s.ballheading = 20;
             s.ballspeed = 2.0;
         },
         VirtualPad::Rumble{0x2000, 0x6000}},
        {"a kick",
         [&] {
             s.ballon = true;
             s.ballx = 252.0;
             s.bally = 150.0;
             s.ballspeed = 0.0;
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        // Lives to spare, so that no game over stops the ticks.
        s.lives = 3;
        s.carx = 250.0;
        s.cary = 150.0;
        s.carspeed = 0.0;
        for (int i = 1; i <= CarSlots::count; ++i) {
            s.cars[i].active = false;
        }
        pad->rumbles.clear();
        c.arrange();
        QTest::qWait(150);  // a few ticks
        if (c.felt) {
            ASSERT_FALSE(pad->rumbles.empty()) << c.event;
            EXPECT_EQ(pad->rumbles.front(), *c.felt) << c.event;
            // The rumble ends by itself, soon.
            EXPECT_TRUE(waitUntil([&] { return pad->rumbles.back() == VirtualPad::Rumble{0, 0}; },
                                  1000))
                << c.event;
        } else {
            EXPECT_TRUE(pad->rumbles.empty()) << c.event;
        }
        s.ballon = false;
    }
}

TEST_F(PadWindowTest, RumbleGoesOnWithSoundOff) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    QTest::keyClick(&Frmmain, 'm');
    ASSERT_FALSE(Frmmain.sound().on());
    Frmmain.state().carx = -50.0;
    ASSERT_TRUE(waitUntil([&] { return !pad->rumbles.empty(); }, 1000));
    EXPECT_EQ(pad->rumbles.front(), (VirtualPad::Rumble{0xFFFF, 0xC000}));
}

TEST_F(PadWindowTest, TheRightShoulderTogglesFullScreenButNotInTheDialog) {
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    ASSERT_TRUE(waitUntil([&] { return Frmmain.isFullScreen(); }));
    ModalScript script;
    bool stayedFull = false;
    script.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
        letKeysArrive();
        stayedFull = Frmmain.isFullScreen() && dialog->isVisible();
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));  // Close
    });
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_Y));
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(stayedFull);
    Frmmain.activateWindow();  // as the desktop gives the keyboard back once the dialog closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    EXPECT_TRUE(waitUntil([&] { return !Frmmain.isFullScreen(); }));
}

// While a game runs the pads are read on the tick's own wake-up, once before each tick; paused,
// before a game and in the dialog, ten times a second by their own timer.
TEST_F(PadWindowTest, ThePadsAreReadWithTheTickWhilePlayingAndTenTimesASecondOtherwise) {
    Gamepads& pads = Frmmain.gamepads();
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::padIntervalMs) << "before the first game";
    const int idle = pads.ownPolls();
    QTest::qWait(Gamepads::padIntervalMs * 3);
    EXPECT_GT(pads.ownPolls(), idle) << "before the first game";

    int ticks = 0;
    QObject::connect(Frmmain.Tmrgo, &QTimer::timeout, [&] { ++ticks; });
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(waitUntil([&] { return ticks >= 1; }));
    const int polls = pads.polls() - ticks;
    const int own = pads.ownPolls();
    ASSERT_TRUE(waitUntil([&] { return ticks >= 12; }));
    EXPECT_EQ(pads.ownPolls(), own) << "no look of their own while the ticks come";
    EXPECT_EQ(pads.polls() - ticks, polls) << "one look before each tick";
    // What the pad does is seen by the next tick.
    ASSERT_TRUE(pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    EXPECT_TRUE(Frmmain.state().keyleft);
    ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT));

    QTest::keyClick(&Frmmain, Qt::Key_P);
    const int paused = pads.ownPolls();
    ASSERT_TRUE(waitUntil([&] { return pads.ownPolls() >= paused + 3; }));
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::padIntervalMs) << "paused";
    ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_START));
    EXPECT_TRUE(waitUntil([&] { return Frmmain.Tmrgo->isActive(); })) << "Start resumes";

    pad->unplug();
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 0; }));
    QTest::keyClick(&Frmmain, Qt::Key_P);
    ASSERT_TRUE(waitUntil([&] { return pads.pollIntervalMs() == Gamepads::hotPlugIntervalMs; }))
        << "with no pad, the hot-plug look twice a second";
}

// A new game lets go of the four controls; what a pad still holds is held again at once, so a
// trigger held through F2, or through a game over, drives the next game's car.
TEST_F(PadWindowTest, ATriggerHeldThroughANewGameStillAccelerates) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    ASSERT_TRUE(waitUntil([&] { return Frmmain.state().carspeed > 1.0; }));

    QTest::keyClick(&Frmmain, Qt::Key_F2);
    EXPECT_TRUE(Frmmain.state().keyup) << "held again at once";
    EXPECT_EQ(Frmmain.state().carspeed, 0.0);
    EXPECT_TRUE(waitUntil([&] { return Frmmain.state().carspeed > 1.0; })) << "after F2";

    ModalScript script;
    script.thenAnswerMessage();  // game over; the score earns no place
    endGameWith(0);
    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(waitUntil([&] { return Frmmain.state().lives == 3; }));
    // The offscreen platform leaves no window active once the message closes; a desktop gives
    // the keyboard back to the main window, as here.
    Frmmain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    EXPECT_TRUE(waitUntil([&] { return Frmmain.state().keyup; })) << "after the game over";
    EXPECT_TRUE(waitUntil([&] { return Frmmain.state().carspeed > 1.0; })) << "after the game over";
    ASSERT_TRUE(pad->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    EXPECT_TRUE(waitUntil([&] { return !Frmmain.state().keyup; }));
}

namespace {

// How many entries of the table hold this score.
int entriesWith(const ScoreTable& table, std::int32_t score) {
    int count = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        count += table[slot].score == score ? 1 : 0;
    }
    return count;
}

// The name box's entry stored with Enter, then the dialog closed.
void storeAndClose(TFrmhigh& dialog) {
    QTest::keyClick(dialog.ui().Edtname, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !dialog.ui().pnlNewhigh->isVisible(); }));
    dialog.ui().btnclose->click();
}

}  // namespace

// West and Back pressed just before the tick that takes the last life are read by that tick and
// handled once the "game over" notice is up, where they do nothing: no Non Stop, no game behind
// the notice, and the normal game's score goes into its own table.
TEST_F(PadWindowTest, WestAndBackReadBeforeTheLastLifesTickDoNothingUnderTheNotice) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    bool nonstopUnderNotice = true;
    bool tickUnderNotice = true;
    int livesUnderNotice = -1;
    script
        .then([&](QWidget* modal) {
            script.record(modal);
            letPadsPoll();  // whatever the buttons did has been handled by now
            nonstopUnderNotice = Frmmain.state().nonstop;
            tickUnderNotice = Frmmain.Tmrgo->isActive();
            livesUnderNotice = Frmmain.state().lives;
            ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_X));
            ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_BACK));
            ModalScript::answer(modal);
        })
        .thenAnswerMessage()  // you have a high score
        .then([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFrmhigh*>(modal);
            ASSERT_NE(dialog, nullptr);
            storeAndClose(*dialog);
        });
    endGameWith(95);
    // No event loop runs before the tick: it reads both presses just before it takes the life.
    ASSERT_TRUE(pad->pressUnread(SDL_CONTROLLER_BUTTON_X));
    ASSERT_TRUE(pad->pressUnread(SDL_CONTROLLER_BUTTON_BACK));

    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_FALSE(script.seenBoxes().empty());
    EXPECT_EQ(script.seenBoxes()[0].text, "game over\nyour score was 95");
    EXPECT_FALSE(nonstopUnderNotice);
    EXPECT_FALSE(tickUnderNotice) << "no game runs behind the notice";
    EXPECT_EQ(livesUnderNotice, 0);
    EXPECT_FALSE(Frmmain.state().nonstop);
    EXPECT_TRUE(QFile::exists("veltrix.score"));
    EXPECT_FALSE(QFile::exists("nonstop.score"));
    EXPECT_EQ(Frmhigh.scores().scorefile(), "veltrix");
    EXPECT_EQ(entriesWith(Frmhigh.scores(), 95), 1);
}

// South on two pads, read together while the name box is up, stores the entry once.
TEST_F(PadWindowTest, SouthOnTwoPadsInOneReadStoresTheEntryOnce) {
    VirtualPad second;
    ASSERT_TRUE(second.attached());
    ASSERT_TRUE(waitUntil([&] { return Frmmain.gamepads().connected() == 2; }));
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    script.thenAnswerMessage().thenAnswerMessage().then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        // No event loop runs between the two: one look at the pads reads both.
        ASSERT_TRUE(pad->pressUnread(SDL_CONTROLLER_BUTTON_A));
        ASSERT_TRUE(second.pressUnread(SDL_CONTROLLER_BUTTON_A));
        ASSERT_TRUE(waitUntil([&] { return !dialog->ui().pnlNewhigh->isVisible(); }));
        letPadsPoll();
        ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_A));
        ASSERT_TRUE(second.release(SDL_CONTROLLER_BUTTON_A));
        if (dialog->isVisible()) {
            dialog->ui().btnclose->click();
        }
    });
    endGameWith(95);

    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(entriesWith(Frmhigh.scores(), 95), 1);
    ScoreTable stored;
    stored.loadscores("veltrix");
    EXPECT_EQ(entriesWith(stored, 95), 1) << "in the file";
}

// Start in the name box types nothing: the offered name is the one stored.
TEST_F(PadWindowTest, StartInTheNameBoxKeepsTheOfferedName) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    QString nameAfterStart;
    script.thenAnswerMessage().thenAnswerMessage().then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_START));
        letKeysArrive();
        nameAfterStart = dialog->ui().Edtname->text();
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));
        ASSERT_TRUE(waitUntil([&] { return !dialog->ui().pnlNewhigh->isVisible(); }));
        dialog->ui().btnclose->click();
    });
    endGameWith(95);

    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(nameAfterStart, "Name");
    EXPECT_EQ(Frmhigh.scores()[9].name(), "Name");
    EXPECT_EQ(Frmhigh.scores()[9].score, 95);
}

// Up held in the name box steps the letter again and again until it is let go: "A" at once, then
// on through the alphabet, and nothing more once released.
TEST_F(PadWindowTest, UpHeldInTheNameBoxStepsOnUntilLetGo) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ModalScript script;
    QString whileHeld;
    QString released;
    QString later;
    script.thenAnswerMessage().thenAnswerMessage().then([&](QWidget* modal) {
        auto* dialog = qobject_cast<TFrmhigh*>(modal);
        ASSERT_NE(dialog, nullptr);
        QLineEdit* name = dialog->ui().Edtname;
        ASSERT_TRUE(pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP));
        // The first repeat comes well after a tap, the next ones faster.
        EXPECT_TRUE(waitUntil([&] { return name->text() >= "D"; }, 3000));
        whileHeld = name->text();
        ASSERT_TRUE(pad->release(SDL_CONTROLLER_BUTTON_DPAD_UP));
        letKeysArrive();
        released = name->text();
        QTest::qWait(PadCommands::firstRepeatMs + 2 * PadCommands::repeatMs);
        later = name->text();
        ASSERT_TRUE(pad->click(SDL_CONTROLLER_BUTTON_A));
        ASSERT_TRUE(waitUntil([&] { return !dialog->ui().pnlNewhigh->isVisible(); }));
        dialog->ui().btnclose->click();
    });
    endGameWith(95);

    ASSERT_TRUE(waitUntil([&] { return script.finished() && !QApplication::activeModalWidget(); }));
    ASSERT_EQ(whileHeld.size(), 1);
    EXPECT_GE(whileHeld, "D");
    EXPECT_LE(whileHeld, "Z");
    EXPECT_EQ(later, released);  // let go, it stops
    EXPECT_EQ(Frmhigh.scores()[9].name(), later.toStdString());
}

namespace {

SDL_GameControllerButton sdlButtonOf(PadButton button) {
    switch (button) {
    case PadButton::south: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::east: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::west: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::north: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::guide: return SDL_CONTROLLER_BUTTON_GUIDE;
    case PadButton::start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::leftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::rightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadButton::up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

// Each key and each pad button of the main window's switches, pressed, runs the command of its
// row in the table: what that command switches changes.
TEST_F(PadWindowTest, EachKeyAndButtonOfTheWindowsSwitchesRunsItsCommand) {
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    const struct {
        Command command;
        std::function<bool()> state;
    } cases[] = {
        {Command::nonStop, [&] { return Frmmain.state().nonstop; }},
        {Command::pause, [&] { return Frmmain.Tmrgo->isActive(); }},
        {Command::sound, [&] { return Frmmain.sound().on(); }},
        {Command::fullScreen, [&] { return Frmmain.windowState().testFlag(Qt::WindowFullScreen); }},
    };
    for (const auto& c : cases) {
        const CommandRow& row = rowOf(c.command);
        for (const CommandKey& key : row.keys) {
            // A letter acts with any modifier a letter types with.
            std::vector<Qt::KeyboardModifiers> chords{key.modifiers};
            if (row.letters) {
                chords.insert(chords.end(),
                              {Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier,
                               Qt::ShiftModifier | Qt::AltModifier});
            }
            for (const Qt::KeyboardModifiers chord : chords) {
                const bool before = c.state();
                QTest::keyClick(&Frmmain, key.key, chord);
                EXPECT_TRUE(waitUntil([&] { return c.state() != before; }))
                    << keyNames(row).toStdString() << " " << key.key << " with " << chord;
            }
        }
        for (const PadButton button : row.buttons) {
            const bool before = c.state();
            ASSERT_TRUE(pad->click(sdlButtonOf(button)));
            EXPECT_TRUE(waitUntil([&] { return c.state() != before; }))
                << buttonNames(row).toStdString();
        }
    }
}
