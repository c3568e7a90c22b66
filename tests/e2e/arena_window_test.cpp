// SPDX-License-Identifier: GPL-3.0-or-later
// The arena picture in a real X server: after many frames of a busy field, the window's pixels as
// the server holds them are exactly the canvas's arena, the inner part of its picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <chrono>

#include "bench/full_field.h"
#include "draw/display.h"
#include "mainwin/arena_picture.h"
#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;

int differingPixels(const QImage& shown, const QImage& arena) {
    if (shown.size() != arena.size()) {
        return arena.width() * arena.height();
    }
    int wrong = 0;
    for (int y = 0; y < arena.height(); ++y) {
        for (int x = 0; x < arena.width(); ++x) {
            wrong += (shown.pixel(x, y) | 0xFF000000u) != arena.pixel(x, y);
        }
    }
    return wrong;
}

}  // namespace

TEST(ArenaWindowTest, ShowsTheArenaPictureFrameAfterFrame) {
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the arena's window is shown in");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    qputenv("DISPLAY", QByteArray::fromStdString(x.displayName()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int argc = 1;
    char name[] = "arena_window_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    ArenaPicture picture(nullptr);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));

    FullField field;
    for (int frame = 1; frame <= 600; ++frame) {
        field.tick();
        display(field.state(), picture.canvas());
        picture.drawn();
        QApplication::processEvents();
        if (frame % 100 != 0) {
            continue;
        }
        // The server has the frame once Qt has flushed it; until then it shows an older one.
        const QImage arena = picture.image().copy();
        const QImage shown = waitForFrame(
            [&] {
                QApplication::processEvents();
                return x.grab(picture.winId());
            },
            [&](const QImage& window) { return differingPixels(window, arena) == 0; }, 3s);
        EXPECT_EQ(differingPixels(shown, arena), 0) << "frame " << frame;
    }
    EXPECT_TRUE(field.isFull());
}
