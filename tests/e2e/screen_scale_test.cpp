// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server at a screen scale: the computer cars keep one device size
// wherever they drive, and at 2x the pause banner is written at the screen's own resolution.
#include <gtest/gtest.h>

#include <QImage>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;

struct Scale {
    const char* factor;  // QT_SCALE_FACTOR as a player sets it
    double ratio;
    bool checkBanner;  // only at 2x can a doubled picture be told by its 2 x 2 blocks
};

void PrintTo(const Scale& scale, std::ostream* out) { *out << "scale " << scale.factor; }

class ArenaScaleTest : public testing::TestWithParam<Scale> {};

}  // namespace

TEST_P(ArenaScaleTest, CarsKeepOneSizeAndTheBannerIsCrisp) {
    const Scale scale = GetParam();
    step(std::string("starting Xvfb for scale ") + scale.factor);
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    // The window, placed at (117, 77) and 576 x 424 big, fits whole at 2x: the server shows only
    // what lies on its screen.
    XSession x(1600, 1200);
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";

    // A folder of its own for the score files a game over may write.
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("veltrix-scale-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);

    step("starting the game");
    ChildProcess game({VELTRIX_EXE}, work.string(),
                      {"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb",
                       std::string("QT_SCALE_FACTOR=") + scale.factor});
    const auto mainWindow = x.waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed";
    x.focus(*mainWindow);
    const auto grabMain = [&] { return x.grab(*mainWindow); };

    step("F2");
    x.tap(XK_F2);
    if (scale.checkBanner) {
        step("P");
        const int mixed = expectPauseBannerAtDeviceResolution(grabMain, [&] { x.tap(XK_p); },
                                                              scale.ratio);
        step("banner blocks with an edge inside, fewest over the alignments: " +
             std::to_string(mixed));
        x.tap(XK_p);
    }

    step("measuring cars");
    const std::string sizes = expectOneCarSizePerOrientation(grabMain, [&] { x.tap(XK_F2); }, scale.ratio);
    step("car sizes at scale " + std::string(scale.factor) + ":" + sizes);
    EXPECT_TRUE(game.running());
    std::filesystem::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Scales, ArenaScaleTest,
                         testing::Values(Scale{"1", 1.0, false}, Scale{"1.25", 1.25, false},
                                         Scale{"1.5", 1.5, false}, Scale{"2", 2.0, true}),
                         [](const testing::TestParamInfo<Scale>& info) {
                             std::string name = std::string("x") + info.param.factor;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });
