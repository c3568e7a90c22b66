// SPDX-License-Identifier: GPL-3.0-or-later
// The pads as SDL's game-controller layer reports them: which controls and keys come out, with
// several pads, a bare joystick, a pad pulled out, and SDL missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <optional>
#include <vector>

#include "platform/gamepads.h"
#include "tests/platform/virtual_pad.h"
#include "tests/support/wait.h"

namespace {

// Each change of a direction as its arrow key, and every button pressed.
struct RecordingListener final : GamepadListener {
    // Appends every reported press to buttons in order. It then compares each of the four held
    // directions with the set from the previous read, and records only the ones that changed, as
    // arrow key and new state. Index 0 is taken as left, 1 as up, 2 as right and 3 as down.
    void padsRead(const std::vector<PadButton>& pressed, const PadDirections& held) override {
        static constexpr int arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
        buttons.insert(buttons.end(), pressed.begin(), pressed.end());
        for (std::size_t i = 0; i < held.size(); ++i) {
            // A direction held across many reads yields a single entry. For example, up held
            // through three polls records {Key_Up, true} once, and {Key_Up, false} only on the
            // read where it goes.
            if (held[i] != held_[i]) {
                controls.push_back({arrows[i], held[i]});
            }
        }
        // Kept for the next read's comparison.
        held_ = held;
    }

    struct Control {
        int key;
        bool held;
        bool operator==(const Control&) const = default;
    };
    std::vector<Control> controls;
    std::vector<PadButton> buttons;

private:
    // Value-initialised to all false, so the first direction ever held counts as a change.
    PadDirections held_{};
};

class GamepadsTest : public ::testing::Test {
protected:
    // Waits for the window to be active before the pads start, and starts them before any test
    // body runs. Failures here are reported without stopping the constructor.
    GamepadsTest() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(pads.start());
    }

    // Lets the pads be polled a few times, for checking that nothing came of a change.
    void letPadsPoll() { QTest::qWait(Gamepads::padIntervalMs * 4); }

    QWidget window;
    // Declared before pads: members are built in order and destroyed in reverse, so the listener
    // that pads holds by reference outlives it.
    RecordingListener listener;
    Gamepads pads{listener};
};

using Control = RecordingListener::Control;

}  // namespace

// The poll interval follows the pad count. It is the hot-plug interval with none, the pad interval
// once one is seen, and the hot-plug interval again after the unplug.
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
    // Left held through the start click gives one press and one release of Key_Left. The buttons
    // list holds only presses: the d-pad left as PadButton::left, then start, with no entry for
    // either release.
    EXPECT_EQ(listener.controls,
              (std::vector<Control>{{Qt::Key_Left, true}, {Qt::Key_Left, false}}));
    EXPECT_EQ(listener.buttons, (std::vector<PadButton>{PadButton::left, PadButton::start}));

    pad.unplug();
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 0; }));
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::hotPlugIntervalMs);
}

// Each case moves one axis to a value and back to 0. It expects either nothing, or a press and a
// release of one key. A stick exactly at the dead zone holds nothing, and one step past it holds
// the direction. The right trigger steers up and the left trigger down.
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
        // Cleared for each case, so a case is judged only on what its own two moves produced.
        listener.controls.clear();
        ASSERT_TRUE(pad.setAxis(c.axis, c.value));
        ASSERT_TRUE(pad.setAxis(c.axis, 0));
        const std::vector<Control> expected =
            c.key == 0 ? std::vector<Control>{}
                       : std::vector<Control>{{c.key, true}, {c.key, false}};
        EXPECT_EQ(listener.controls, expected) << "axis " << c.axis << " at " << c.value;
    }
    // Axes never report buttons, whatever they steer.
    EXPECT_TRUE(listener.buttons.empty());
}

// Directions are combined over all pads. Up goes on with the first pad's d-pad, stays on while the
// second pad's trigger holds it after the d-pad lets go, and goes off only when the trigger
// returns to rest.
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
    // The d-pad up press is reported as a button too; the trigger's up is not. Y and X follow in
    // the order they were clicked.
    EXPECT_EQ(listener.buttons,
              (std::vector<PadButton>{PadButton::up, PadButton::north, PadButton::west}));
}

// Pulling the pad out releases both held directions in one read. They come out in the listener's
// index order, up before right, although right was pressed first.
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

// Each SDL button is reported by its position on the pad. A click of the right stick reports
// nothing. The list is cleared per button so each click is checked alone.
TEST_F(GamepadsTest, EveryButtonByWhereItSits) {
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    const struct {
        SDL_GameControllerButton button;
        std::optional<PadButton> reported;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::south},
        {SDL_CONTROLLER_BUTTON_B, PadButton::east},
        {SDL_CONTROLLER_BUTTON_X, PadButton::west},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::north},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
        {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::guide},
        {SDL_CONTROLLER_BUTTON_START, PadButton::start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::leftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::rightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, std::nullopt},
    };
    for (const auto& b : buttons) {
        listener.buttons.clear();
        ASSERT_TRUE(pad.click(b.button));
        EXPECT_EQ(listener.buttons,
                  b.reported ? std::vector<PadButton>{*b.reported} : std::vector<PadButton>{})
            << "button " << b.button;
    }
}

// A bare joystick is not counted as a pad. Its button and axis moves, left for four pad intervals
// to be read, produce nothing, and the poll interval stays at the hot-plug rate.
TEST_F(GamepadsTest, AJoystickThatIsNoGameControllerIsIgnored) {
    VirtualPad joystick(false);
    ASSERT_TRUE(joystick.attached());
    ASSERT_TRUE(joystick.press(static_cast<SDL_GameControllerButton>(0)));
    ASSERT_TRUE(joystick.setAxis(static_cast<SDL_GameControllerAxis>(0), -32768));
    letPadsPoll();
    EXPECT_EQ(pads.connected(), 0);
    EXPECT_EQ(pads.pollIntervalMs(), Gamepads::hotPlugIntervalMs);
    EXPECT_TRUE(listener.controls.empty());
    EXPECT_TRUE(listener.buttons.empty());

    // A real pad plugged in beside it still works.
    VirtualPad pad;
    ASSERT_TRUE(waitUntil([&] { return pads.connected() == 1; }));
    ASSERT_TRUE(pad.click(SDL_CONTROLLER_BUTTON_BACK));
    EXPECT_EQ(listener.buttons, std::vector<PadButton>{PadButton::back});
}

// Needs no window or fixture. Both a missing library and a loaded one that is not SDL make start
// report false and leave the pads stopped, marked unavailable and with none connected.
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

// The request reaches the pad that has a rumble callback at once, with its two strengths. The
// closing 0, 0 arrives later, within two seconds. The pad made without a callback records nothing.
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
