// SPDX-License-Identifier: GPL-3.0-or-later
// The main window moved between a screen of one device pixel to each pixel and one of two: the
// arena, the pause banner with it, is drawn again at the resolution of the screen it is on.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "platform/colours.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait.h"

namespace {

// The paused arena as a canvas made at the ratio draws it.
QImage pausedArena(TFrmmain& window, double ratio) {
    QtCanvas canvas;
    canvas.setDevicePixelRatio(ratio);
    display(window.state(), canvas);
    canvas.setBrushColour(Colour::yellow);
    canvas.textOut(50, 100, "Game Paused", "msserif", 50,
                   toColourValue(window.palette().color(QPalette::WindowText)));
    return canvas.image().copy();
}

// The screen of that name that two_screens.json describes.
QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

void moveTo(TFrmmain& window, QScreen* screen) {
    window.windowHandle()->setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(50, 50));
}

TEST(ScreenScaleTest, ThePausedArenaIsDrawnAgainAtTheScaleOfEachScreen) {
    QScreen* const plain = screenNamed("plain");
    QScreen* const twice = screenNamed("double");
    ASSERT_TRUE(plain != nullptr && twice != nullptr);
    ASSERT_EQ(twice->devicePixelRatio(), 2);
    ScratchDir scratch;
    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
    Frmmain.setHighScoreDialog(Frmhigh);
    Frmmain.show();
    moveTo(Frmmain, plain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frmmain));
    QTest::keyClick(&Frmmain, Qt::Key_F2);
    QTest::keyClick(&Frmmain, 'p');
    ASSERT_FALSE(Frmmain.Tmrgo->isActive());

    moveTo(Frmmain, twice);
    ASSERT_TRUE(waitUntil([&] { return Frmmain.picarena->image().devicePixelRatio() == 2; }));
    EXPECT_EQ(Frmmain.picarena->image().size(), QSize(1000, 600));
    EXPECT_TRUE(Frmmain.picarena->image() == pausedArena(Frmmain, 2));

    moveTo(Frmmain, plain);
    ASSERT_TRUE(waitUntil([&] { return Frmmain.picarena->image().devicePixelRatio() == 1; }));
    EXPECT_TRUE(Frmmain.picarena->image() == pausedArena(Frmmain, 1));
    EXPECT_FALSE(Frmmain.Tmrgo->isActive());
}

}  // namespace
