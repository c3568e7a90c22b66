// SPDX-License-Identifier: GPL-3.0-or-later
// The pads as SDL's game-controller layer reports them: which controls and keys come out, with
// several pads, a bare joystick, a pad pulled out, and SDL missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/gamepads.h"
#include "tests/platform/virtual_pad.h"
#include "tests/support/wait.h"

namespace {

struct RecordingListener final : GamepadListener {
    void padControl(int arrowKey, bool held) override { controls.push_back({arrowKey, held}); }
    void padKeyPressed(int key) override { keys.push_back(key); }

    struct Control {
        int key;
        bool held;
        bool operator==(const Control&) const = default;
    };
    std::vector<Control> controls;
    std::vector<int> keys;
};

class GamepadsTest : public ::testing::Test {
protected:
    GamepadsTest() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(pads.start());
    }

    // Lets the pads be polled a few times, for checking that nothing came of a change.
    void letPadsPoll() { QTest::qWait(Gamepads::padIntervalMs * 4); }

    QWidget window;
    RecordingListener listener;
    Gamepads pads{listener};
};

using Control = RecordingListener::Control;

}  // namespace

TEST_F(GamepadsTest, APadIsReadFromTheMomentItIsPluggedIn) {
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::hotPlugIntervalMs);
    VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::padIntervalMs);

    ASSERT_TRUE(pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    ASSERT_TRUE(pad.click(SDL_CONTROLLER_BUTTON_START));
    ASSERT_TRUE(pad.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    EXPECT_EQ(listener.controls,
              (std::vector<Control>{{Qt::Key_Left, true}, {Qt::Key_Left, false}}));
    EXPECT_EQ(listener.keys, std::vector<int>{Qt::Key_P});

    pad.unplug();
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 0; }));
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::hotPlugIntervalMs);
}

TEST_F(GamepadsTest, TheStickAndTriggersCountPastAThirdOfTheirTravel) {
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    const struct {
        SDL_GameControllerAxis axis;
        Sint16 value;
        int key;  // 0: nothing held
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -Gamepads::stickDeadZone, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, -Gamepads::stickDeadZone - 1, Qt::Key_Left},
        {SDL_CONTROLLER_AXIS_LEFTX, Gamepads::stickDeadZone, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, Qt::Key_Right},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, Qt::Key_Up},  // up is negative
        {SDL_CONTROLLER_AXIS_LEFTY, Gamepads::stickDeadZone + 1, Qt::Key_Down},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Gamepads::triggerThreshold - 100, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Gamepads::triggerThreshold + 100, Qt::Key_Up},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, Qt::Key_Up},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000, Qt::Key_Down},
        // The right stick steers nothing.
        {SDL_CONTROLLER_AXIS_RIGHTX, -32768, 0},
        {SDL_CONTROLLER_AXIS_RIGHTY, 32767, 0},
    };
    for (const auto& c : cases) {
        listener.controls.clear();
        ASSERT_TRUE(pad.setAxis(c.axis, c.value));
        ASSERT_TRUE(pad.setAxis(c.axis, 0));
        const std::vector<Control> expected =
            c.key == 0 ? std::vector<Control>{}
                       : std::vector<Control>{{c.key, true}, {c.key, false}};
        EXPECT_EQ(listener.controls, expected) << "axis " << c.axis << " at " << c.value;
    }
    EXPECT_TRUE(listener.keys.empty());
}

TEST_F(GamepadsTest, AnyOfSeveralPadsDrivesAndAControlIsHeldWhileAnyPadHoldsIt) {
    VirtualPad first;
    VirtualPad second;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 2; }));
    ASSERT_TRUE(first.press(SDL_CONTROLLER_BUTTON_DPAD_UP));
    ASSERT_TRUE(second.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    ASSERT_TRUE(first.release(SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_EQ(listener.controls, (std::vector<Control>{{Qt::Key_Up, true}}));
    ASSERT_TRUE(second.setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    EXPECT_EQ(listener.controls,
              (std::vector<Control>{{Qt::Key_Up, true}, {Qt::Key_Up, false}}));

    ASSERT_TRUE(second.click(SDL_CONTROLLER_BUTTON_Y));
    ASSERT_TRUE(first.click(SDL_CONTROLLER_BUTTON_X));
    EXPECT_EQ(listener.keys, (std::vector<int>{Qt::Key_F3, Qt::Key_F4}));
}

TEST_F(GamepadsTest, UnpluggingAPadLetsGoOfEverythingItHeld) {
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    ASSERT_TRUE(pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    ASSERT_TRUE(pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    pad.unplug();
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 0; }));
    EXPECT_EQ(listener.controls, (std::vector<Control>{{Qt::Key_Right, true},
                                                       {Qt::Key_Up, true},
                                                       {Qt::Key_Up, false},
                                                       {Qt::Key_Right, false}}));
}

TEST_F(GamepadsTest, EveryButtonThatStandsForAKeyByPosition) {
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    const struct {
        SDL_GameControllerButton button;
        int key;  // 0: none
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_START, Qt::Key_P},      {SDL_CONTROLLER_BUTTON_BACK, Qt::Key_F2},
        {SDL_CONTROLLER_BUTTON_Y, Qt::Key_F3},         {SDL_CONTROLLER_BUTTON_X, Qt::Key_F4},
        {SDL_CONTROLLER_BUTTON_A, Qt::Key_Return},     {SDL_CONTROLLER_BUTTON_B, Qt::Key_Escape},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Qt::Key_F11},
        {SDL_CONTROLLER_BUTTON_GUIDE, Qt::Key_F1},     {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0},
    };
    for (const auto& b : buttons) {
        listener.keys.clear();
        ASSERT_TRUE(pad.click(b.button));
        EXPECT_EQ(listener.keys, b.key == 0 ? std::vector<int>{} : std::vector<int>{b.key})
            << "button " << b.button;
    }
    EXPECT_TRUE(listener.controls.empty());
}

TEST_F(GamepadsTest, AJoystickThatIsNoGameControllerIsIgnored) {
    VirtualPad joystick(false);
    ASSERT_TRUE(joystick.attached());
    ASSERT_TRUE(joystick.press(static_cast<SDL_GameControllerButton>(0)));
    ASSERT_TRUE(joystick.setAxis(static_cast<SDL_GameControllerAxis>(0), -32768));
    letPadsPoll();
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::hotPlugIntervalMs);
    EXPECT_TRUE(listener.controls.empty());
    EXPECT_TRUE(listener.keys.empty());

    // A real pad plugged in beside it still works.
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    ASSERT_TRUE(pad.click(SDL_CONTROLLER_BUTTON_BACK));
    EXPECT_EQ(listener.keys, std::vector<int>{Qt::Key_F2});
}

TEST(GamepadsWithoutSdlTest, AStartThatFailsLeavesNothingRunning) {
    // No such library, and a library that is not SDL.
    for (const char* library : {"libveltrix-no-such-library.so.0", "libm.so.6"}) {
        RecordingListener listener;
        Gamepads pads(listener, library);
        EXPECT_FALSE(pads.start()) << library;
        EXPECT_FALSE(pads.running());
        EXPECT_TRUE(pads.unavailable());
        EXPECT_EQ(pads.connected(), 0);
    }
}

TEST_F(GamepadsTest, EveryPadThatCanRumbleRumblesForItsTimeAndOneThatCannotIsLeftAlone) {
    VirtualPad rumbling;
    VirtualPad still(true, false);
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 2; }));
    pads.rumble(0xFFFF, 0xC000, 100);
    EXPECT_EQ(rumbling.rumbles, (std::vector<VirtualPad::Rumble>{{0xFFFF, 0xC000}}));
    // SDL lets go of the motors when the time is up, as the pads are polled.
    ASSERT_TRUE(waitUntil([&] { return rumbling.rumbles.size() == 2; }, 2000));
    EXPECT_EQ(rumbling.rumbles.back(), (VirtualPad::Rumble{0, 0}));
    EXPECT_TRUE(still.rumbles.empty());
}
