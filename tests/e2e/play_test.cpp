// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server: a player starts a game, pauses it, drives off the arena
// until the game is over, answers the messages and enters a name that ends up in the score file.
#include <gtest/gtest.h>

#include <QImage>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/missing.h"
#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/score_table_file.h"
#include "tests/e2e/x_session.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

}  // namespace

TEST(PlayTest, AGameFromStartToANameInTheScoreFile) {
    step("starting Xvfb");
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";

    const fs::path work = fs::temp_directory_path() / ("veltrix-e2e-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    writeBeatableTable(work / "veltrix.score");

    step("starting the game");
    ChildProcess game({VELTRIX_EXE}, work.string(),
                      {"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb"});
    const auto mainWindow = x.waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed";
    x.focus(*mainWindow);
    const auto grabMain = [&] { return x.grab(*mainWindow); };

    step("F2");
    const int yellow = expectNewGameArena(grabMain, [&] { x.tap(XK_F2); });
    step("yellow " + std::to_string(yellow) + " of 9375");

    step("P, twice");
    const int ink = expectPauseBannerToggles(grabMain, [&] { x.tap(XK_p); });
    step("banner ink " + std::to_string(ink));

    step("holding Up");
    // Hold Up: the car drives off the top of the arena, and again after each lost life.
    x.keyDown(XK_Up);
    std::this_thread::sleep_for(700ms);
    x.grab(*mainWindow).save(QString::fromUtf8(VELTRIX_SCREENSHOT));
    const auto gameOver = x.waitForWindow("Veltrix", {*mainWindow}, 30s);
    x.keyUp(XK_Up);
    ASSERT_TRUE(gameOver.has_value()) << "no game-over message";
    enterNameAfterGameOver(x, *mainWindow, *gameOver, "Ada",
                           {[&] { x.tap(XK_Return); },
                            [&](const std::string& name) { x.type(name); },
                            [&] { x.tap(XK_space); }});
    ASSERT_FALSE(HasFatalFailure());
    expectFirstName(work / "veltrix.score", "Ada");
    EXPECT_TRUE(game.running());  // and the next game goes on

    fs::remove_all(work);
}
