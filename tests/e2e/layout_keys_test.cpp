// SPDX-License-Identifier: GPL-3.0-or-later
// The letter keys in a real X server whose keyboard has a Latin and a Cyrillic layout: with the
// Russian one active, the keys marked P and M type "з" and "ь" and still pause and mute, as the
// keys that type p and m in the Latin layout beside it; with the Latin one active they do as the
// letters say. Keys are pressed by their key codes, as a keyboard sends them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <functional>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

using namespace std::chrono_literals;

namespace {

// The text of the last key pressed in the window, as Qt read it from the server's keymap: every
// press is offered to the window before the shortcuts, handled by them or not.
class TypedText final : public QObject {
public:
    QString last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            last = static_cast<QKeyEvent*>(event)->text();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The server's keyboard gets these layouts, through setxkbmap as a desktop would set them. The
// server keeps them only while a client stays connected: the last client's leaving resets it.
bool setLayouts(const XSession& x, const std::string& layouts) {
    return runToEnd({"setxkbmap", "-display", x.displayName(), "-layout", layouts}, {},
                    std::nullopt, 10s)
        .has_value();
}

// The keysym the key gives in a group of the server's keyboard map now, at its first level.
KeySym symInGroup(Display* keyboard, KeyCode code, int group) {
    XkbDescPtr map = XkbGetMap(keyboard, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    if (map == nullptr) {
        return NoSymbol;
    }
    const KeySym sym =
        group < XkbKeyNumGroups(map, code) ? XkbKeySymEntry(map, code, 0, group) : NoSymbol;
    XkbFreeKeyboard(map, 0, True);
    return sym;
}

void lockGroup(Display* keyboard, int group) {
    XkbLockGroup(keyboard, XkbUseCoreKbd, static_cast<unsigned>(group));
    XSync(keyboard, False);
}

void tapCode(Display* keyboard, KeyCode code, bool shifted) {
    const KeyCode shift = XKeysymToKeycode(keyboard, XK_Shift_L);
    if (shifted) {
        XTestFakeKeyEvent(keyboard, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(keyboard, code, True, CurrentTime);
    XTestFakeKeyEvent(keyboard, code, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(keyboard, shift, False, CurrentTime);
    }
    XSync(keyboard, False);
}

}  // namespace

TEST(LayoutKeysTest, PAndMWorkWithTheRussianLayoutActiveBesideALatinOne) {
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    if (!onPath("setxkbmap")) {
        VELTRIX_SKIP_MISSING("setxkbmap (package x11-xkb-utils), which sets the layouts");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    ASSERT_TRUE(setLayouts(x, "us,ru"));
    Display* keyboard = XOpenDisplay(x.displayName().c_str());
    ASSERT_NE(keyboard, nullptr);
    const KeyCode p = XKeysymToKeycode(keyboard, XK_p);
    const KeyCode m = XKeysymToKeycode(keyboard, XK_m);
    const KeyCode f2 = XKeysymToKeycode(keyboard, XK_F2);
    // The layouts took: the second group of the key marked P types the Cyrillic ze.
    ASSERT_EQ(symInGroup(keyboard, p, 1), static_cast<KeySym>(XK_Cyrillic_ze))
        << "the server kept its one layout";
    ASSERT_EQ(symInGroup(keyboard, m, 1), static_cast<KeySym>(XK_Cyrillic_softsign));

    qputenv("DISPLAY", QByteArray::fromStdString(x.displayName()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    char name[] = "layout_keys_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ScratchDir scratch;
    TFrmmain window;
    TFrmhigh dialog;
    window.setHighScoreDialog(dialog);
    TypedText typed;
    window.installEventFilter(&typed);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    XSetInputFocus(keyboard, window.winId(), RevertToPointerRoot, CurrentTime);
    XSync(keyboard, False);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto paused = [&] { return !window.Tmrgo->isActive(); };
    const auto soundOn = [&] { return window.sound().on(); };
    tapCode(keyboard, f2, false);
    ASSERT_TRUE(waitUntil([&] { return !paused() && window.state().lives > 0; }));

    // Each press toggles the pause or the sound: the flag must flip.
    const struct {
        const char* what;
        int group;  // 0 the Latin layout, 1 the Russian one
        KeyCode code;
        bool shifted;
        QString text;  // what the key types in that layout
        std::function<bool()> flag;
    } presses[] = {
        {"P in Russian", 1, p, false, QStringLiteral("з"), paused},
        {"Shift+P in Russian", 1, p, true, QStringLiteral("З"), paused},
        {"M in Russian", 1, m, false, QStringLiteral("ь"), soundOn},
        {"Shift+M in Russian", 1, m, true, QStringLiteral("Ь"), soundOn},
        {"P in English", 0, p, false, QStringLiteral("p"), paused},
        {"Shift+P in English", 0, p, true, QStringLiteral("P"), paused},
        {"M in English", 0, m, false, QStringLiteral("m"), soundOn},
        {"Shift+M in English", 0, m, true, QStringLiteral("M"), soundOn},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        lockGroup(keyboard, press.group);
        QTest::qWait(100);  // the server's state notice reaches Qt
        const bool before = press.flag();
        typed.last.clear();
        tapCode(keyboard, press.code, press.shifted);
        EXPECT_TRUE(waitUntil([&] { return typed.last == press.text; }, 2000))
            << "the layout in use typed \"" << typed.last.toStdString() << "\"";
        EXPECT_TRUE(waitUntil([&] { return press.flag() != before; }, 2000));
    }

    // With no Latin layout at all, the key marked P types "з" and nothing else happens.
    ASSERT_TRUE(setLayouts(x, "ru"));
    ASSERT_TRUE(waitUntil([&] { return symInGroup(keyboard, p, 0) == XK_Cyrillic_ze; }, 2000));
    lockGroup(keyboard, 0);
    QTest::qWait(300);  // Qt reads the new keymap
    ASSERT_FALSE(paused());
    typed.last.clear();
    tapCode(keyboard, p, false);
    EXPECT_TRUE(waitUntil([&] { return typed.last == QStringLiteral("з"); }, 2000));
    QTest::qWait(200);
    EXPECT_FALSE(paused()) << "no Latin layout: the key marked P is only a Cyrillic letter";
    XCloseDisplay(keyboard);
}
