// SPDX-License-Identifier: GPL-3.0-or-later
// A held arrow in a real X server with the keyboard's auto-repeat on: once the game has asked for
// unbroken repeats, the hold reaches the window as presses and one release, and that release
// lets the key go at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "game/game_state.h"
#include "mainwin/control_keys.h"
#include "platform/key_repeat.h"
#include "tests/support/missing.h"
#include "tests/e2e/x_session.h"
#include "tests/support/wait.h"

namespace {

// A window that hands the Up arrow to the control keys and counts what it got.
class ArrowWindow final : public QWidget {
public:
    ArrowWindow(TGameState& state, bool waitForRepeatPairs)
        : state_(state), keys_(state, waitForRepeatPairs) {
        setFocusPolicy(Qt::StrongFocus);
    }

    int presses = 0;
    int releases = 0;
    int flaggedReleases = 0;
    bool heldAfterLastRelease = true;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Up) {
            ++presses;
            keys_.press(e->key());
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Up) {
            ++releases;
            flaggedReleases += e->isAutoRepeat() ? 1 : 0;
            keys_.release(e->key(), e->isAutoRepeat());
            heldAfterLastRelease = state_.keyup;
        }
    }

private:
    TGameState& state_;
    ControlKeys keys_;
};

}  // namespace

TEST(HeldArrowTest, ComesAsPressesAndOneReleaseThatLetsTheKeyGoAtOnce) {
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    qputenv("DISPLAY", QByteArray::fromStdString(x.displayName()));
    int argc = 1;
    char name[] = "key_repeat_tests";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ASSERT_TRUE(askForUnbrokenKeyRepeat()) << "the X server sends no unbroken repeats";

    TGameState state;
    ArrowWindow window(state, false);
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Display* keyboard = XOpenDisplay(x.displayName().c_str());
    ASSERT_NE(keyboard, nullptr);
    XAutoRepeatOn(keyboard);
    XkbSetAutoRepeatRate(keyboard, XkbUseCoreKbd, 200, 30);
    XSetInputFocus(keyboard, window.winId(), RevertToPointerRoot, CurrentTime);
    XSync(keyboard, False);
    QTest::qWait(200);

    const KeyCode up = XKeysymToKeycode(keyboard, XK_Up);
    XTestFakeKeyEvent(keyboard, up, True, CurrentTime);
    XFlush(keyboard);
    QTest::qWait(1000);  // about 27 repeats after the 200 ms delay
    const bool heldBeforeRelease = state.keyup;
    XTestFakeKeyEvent(keyboard, up, False, CurrentTime);
    XFlush(keyboard);
    EXPECT_TRUE(waitUntil([&] { return window.releases > 0; }, 2000));
    QTest::qWait(100);  // any late repeat would show now
    XCloseDisplay(keyboard);

    EXPECT_GE(window.presses, 10) << "the server repeated the held key";
    EXPECT_EQ(window.releases, 1);
    EXPECT_EQ(window.flaggedReleases, 0);
    EXPECT_TRUE(heldBeforeRelease);
    EXPECT_FALSE(window.heldAfterLastRelease) << "the release lets the key go at once";
}
