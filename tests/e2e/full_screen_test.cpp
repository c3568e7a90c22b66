// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server with a window manager: F11 fills the screen with the
// window, its whole layout zoomed and centred and its cars of one device size; a second F11 gives
// back the 1x window at its size and place.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/device_pixels.h"
#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;

// One screen the test runs on; measureCars is true only for 1920x1080 in the instantiation below,
// so car sizes are checked on the TV screen alone.
struct ScreenSize {
    int width;
    int height;
    bool measureCars;  // the cars are measured on the TV; the 4K screen shows the layout
};

// googletest calls this to print the parameter in failure messages, for example "1920x1080".
void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class FullScreenTest : public testing::TestWithParam<ScreenSize> {};

}  // namespace

TEST_P(FullScreenTest, F11ZoomsTheWholeWindowToTheScreenAndBack) {
    const ScreenSize size = GetParam();
    step("starting Xvfb " + std::to_string(size.width) + "x" + std::to_string(size.height) +
         " and openbox");
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    if (!onPath("openbox")) {
        VELTRIX_SKIP_MISSING("openbox (package openbox), the window manager that handles full "
                             "screen");
    }
    // The X server is started at the parameter's size, so the full-screen window has to fill
    // exactly that many pixels.
    XSession x(size.width, size.height);
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    ASSERT_TRUE(x.startWindowManager()) << "openbox did not start";

    // The process id in the name keeps two runs at once from sharing a working directory.
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("veltrix-full-screen-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    step("starting the game");
    // The game is ended when this object goes out of scope, first with SIGTERM and then killed,
    // even when an assertion below returns early.
    ChildProcess game({VELTRIX_EXE}, work.string(),
                      {"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb"});
    const auto mainWindow = x.waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed; shown: "
                                        << x.describeShown();
    x.focus(*mainWindow);
    const auto grabMain = [&] { return x.grab(*mainWindow); };
    const QRect normal = x.geometry(*mainWindow);
    // The 1x window's size is fixed; the zoom and the car sizes read below are measured against
    // it.
    ASSERT_EQ(normal.size(), QSize(576, 424));

    step("F2");
    x.tap(XK_F2);
    // After F2 the test waits for more than 8000 yellow pixels, so the arena is drawn before its
    // field is read as the 1x reference.
    const QImage before = waitForFrame(
        grabMain, [](const QImage& f) { return yellowPixels(f) > 8000; }, 5s);
    const std::optional<QRect> normalField = yellowField(before);
    ASSERT_TRUE(normalField.has_value()) << "no arena at 1x";

    step("F11");
    x.tap(XK_F11);
    const QSize screen(size.width, size.height);
    // Polls every 50 ms for up to 10 s until the window's size equals the screen; the assertion
    // after the loop reports the result whether or not the loop timed out.
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         x.geometry(*mainWindow).size() != screen && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(x.geometry(*mainWindow), QRect(QPoint(0, 0), screen)) << "the screen is not filled";

    // The zoom and the offset of the content are derived from the screen size alone; the grabbed
    // frame is checked against the 1x field scaled by them.
    const FullScreenZoom zoom = FullScreenZoom::forScreen(screen);
    const QImage full = expectZoomedLayout(grabMain, *normalField, zoom);
    full.save(QString::fromStdString(std::string(VELTRIX_FULL_SCREEN_SHOTS) + "/veltrix-full-" +
                                     std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + ".png"));
    // Beside the content, the window's background, the colour of the 1x window's own margin.
    if (zoom.origin.x() > 0) {
        // Samples the left margin halfway across it at mid-height and compares it with pixel (5,
        // 5) of the 1x frame; with no left margin there is nothing to sample.
        EXPECT_EQ(full.pixel(zoom.origin.x() / 2, size.height / 2), before.pixel(5, 5));
    }

    if (size.measureCars) {
        step("measuring cars");
        // The callback lets the check tap F2 as often as it needs more cars to measure.
        const std::string sizes =
            expectOneCarSizePerOrientation(grabMain, [&] { x.tap(XK_F2); }, zoom.zoom,
                                           zoom.origin);
        step("car sizes in full screen:" + sizes);
    }

    step("F11 again");
    x.tap(XK_F11);
    // This wait compares the whole geometry, so the window must return to both its old size and
    // its old place.
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         x.geometry(*mainWindow) != normal && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(x.geometry(*mainWindow), normal) << "not the 1x window's size and place";
    // Waits up to 5 s for the field to return to exactly its 1x box before the frame is checked.
    const QImage after = waitForFrame(
        grabMain, [&](const QImage& f) { return yellowField(f) == normalField; }, 5s);
    EXPECT_EQ(yellowField(after), normalField) << "the arena is not back at 1x";
    EXPECT_GT(titleRedPixels(after), 400) << "the title is not back at 1x";
    // Both F11 presses must leave the game running.
    EXPECT_TRUE(game.running());
    std::filesystem::remove_all(work);
}

// Each screen becomes its own test case, named by the lambda, for example "screen3840x2160".
INSTANTIATE_TEST_SUITE_P(Screens, FullScreenTest,
                         testing::Values(ScreenSize{1920, 1080, true},
                                         ScreenSize{3840, 2160, false}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return "screen" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
