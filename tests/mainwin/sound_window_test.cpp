// SPDX-License-Identifier: GPL-3.0-or-later
// Sound in the main window: on at each start, M and the speaker button turn it off and on, the
// button sits beside the pause button and never takes the keyboard, and the device is open only
// while a game runs. The tests play through the mixer alone on SDL's dummy audio driver, so no
// sound server is asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

// The mixer on SDL's dummy driver: a sound server on the machine is not asked.
constexpr SoundOutputs mixerOnly{.server = false, .mixer = true};

class SoundWindowTest : public ::testing::Test {
protected:
    SoundWindowTest() {
        Frmmain.setHighScoreDialog(Frmhigh);
        Frmmain.show();
        Frmmain.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frmmain));
    }

    QImage glyph() const { return Frmmain.btnsound->icon().pixmap(20, 20).toImage(); }

    struct DummyAudio {
        DummyAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    } dummyAudio;
    ScratchDir scratch;
    TFrmmain Frmmain{Gamepads::defaultLibrary(), SoundPlayer::defaultLibrary(), mixerOnly};
    TFrmhigh Frmhigh;
};

}  // namespace

TEST_F(SoundWindowTest, MOrTheSpeakerButtonTurnsSoundOffAndOnAndTheGlyphShowsWhich) {
    EXPECT_TRUE(Frmmain.sound().on());
    const QImage on = glyph();
    const struct {
        const char* how;
        std::function<void()> toggle;
    } toggles[] = {
        {"m", [&] { QTest::keyClick(&Frmmain, 'm'); }},
        {"M", [&] { QTest::keyClick(&Frmmain, Qt::Key_M, Qt::ShiftModifier); }},
        {"the button", [&] { QTest::mouseClick(Frmmain.btnsound, Qt::LeftButton); }},
    };
    for (const auto& t : toggles) {
        t.toggle();
        EXPECT_FALSE(Frmmain.sound().on()) << t.how;
        EXPECT_NE(glyph(), on) << t.how;
        t.toggle();
        EXPECT_TRUE(Frmmain.sound().on()) << t.how;
        EXPECT_EQ(glyph(), on) << t.how;
    }
    // A key that types no character is no M.
    QKeyEvent bare(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QString());
    QApplication::sendEvent(&Frmmain, &bare);
    EXPECT_TRUE(Frmmain.sound().on());
}

TEST_F(SoundWindowTest, SoundGoesOnAndOffInAnyStateAndChangesNothingOfTheGame) {
    QTest::keyClick(&Frmmain, 'm');  // before any game
    EXPECT_FALSE(Frmmain.sound().on());
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    QTest::keyPress(&Frmmain, Qt::Key_Up);
    QTest::keyClick(&Frmmain, 'm');
    EXPECT_TRUE(Frmmain.sound().on());
    EXPECT_TRUE(Frmmain.state().keyup);  // the held arrow stays held
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());
    QTest::keyClick(&Frmmain, 'p');
    QTest::mouseClick(Frmmain.btnsound, Qt::LeftButton);
    EXPECT_FALSE(Frmmain.sound().on());
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());  // still paused
    QTest::keyRelease(&Frmmain, Qt::Key_Up);
}

TEST_F(SoundWindowTest, TheSpeakerButtonSitsBesideThePauseButtonAndNeverTakesTheKeyboard) {
    EXPECT_EQ(Frmmain.btnsound->geometry(), QRect(510, 50, 31, 31));
    EXPECT_EQ(Frmmain.btnsound->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(Frmmain.rect().contains(Frmmain.btnsound->geometry()));
    for (QWidget* other : std::initializer_list<QWidget*>{Frmmain.Btnnew, Frmmain.btnhigh,
                                                          Frmmain.btnnonstop, Frmmain.SpeedButton1,
                                                          Frmmain.lblnonstop, Frmmain.picarena}) {
        EXPECT_FALSE(Frmmain.btnsound->geometry().intersects(other->geometry()));
    }
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    QTest::mouseClick(Frmmain.btnsound, Qt::LeftButton);
    EXPECT_NE(QApplication::focusWidget(), Frmmain.btnsound);
    QTest::keyPress(QApplication::focusWidget() ? QApplication::focusWidget() : &Frmmain,
                    Qt::Key_Right);
    EXPECT_TRUE(Frmmain.state().keyright);
}

TEST_F(SoundWindowTest, TheDeviceIsOpenWhileAGameRunsAndClosedASecondAfterItStops) {
    SoundPlayer& sound = Frmmain.sound();
    // Loaded after the first frame, but opened only for a game.
    ASSERT_TRUE(waitUntil([&] { return sound.state() == SoundPlayer::State::closed; }));
    QTest::qWait(200);
    EXPECT_EQ(sound.state(), SoundPlayer::State::closed);

    QTest::keyClick(&Frmmain, Qt::Key_F2);
    ASSERT_TRUE(waitUntil([&] { return sound.deviceOpen(); }));
    QTest::keyClick(&Frmmain, 'p');
    QTest::qWait(SoundPlayer::idleCloseMs / 2);
    EXPECT_TRUE(sound.deviceOpen());
    ASSERT_TRUE(waitUntil([&] { return sound.state() == SoundPlayer::State::closed; },
                          SoundPlayer::idleCloseMs + 1000));
    QTest::keyClick(&Frmmain, 'p');  // resumed
    EXPECT_TRUE(waitUntil([&] { return sound.deviceOpen(); }));

    // Off closes it at once, and on opens it again while the game runs.
    QTest::keyClick(&Frmmain, 'm');
    EXPECT_TRUE(waitUntil([&] { return sound.state() == SoundPlayer::State::closed; }, 500));
    QTest::qWait(200);
    EXPECT_EQ(sound.state(), SoundPlayer::State::closed);
    QTest::keyClick(&Frmmain, 'm');
    EXPECT_TRUE(waitUntil([&] { return sound.deviceOpen(); }));
}

TEST(SoundWindowWithoutMixerTest, TheGamePlaysAsBeforeWithoutSDLMixer) {
    ScratchDir scratch;
    TFrmhigh Frmhigh;
    TFrmmain Frmmain(Gamepads::defaultLibrary(), "libveltrix-no-such-library.so.0", mixerOnly);
    Frmmain.setHighScoreDialog(Frmhigh);
    Frmmain.show();
    ASSERT_TRUE(waitUntil(
        [&] { return Frmmain.sound().state() == SoundPlayer::State::unavailable; }));
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    Frmmain.state().carx = -50.0;  // the next tick drives off the arena
    ASSERT_TRUE(waitUntil([&] { return Frmmain.state().lives == 2; }));
    QTest::keyClick(&Frmmain, 'm');
    EXPECT_FALSE(Frmmain.sound().on());
    EXPECT_TRUE(Frmmain.Tmrgo->isActive());
}
