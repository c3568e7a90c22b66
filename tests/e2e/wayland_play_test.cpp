// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real Wayland compositor: a player starts a game, pauses it, taps and
// holds Up, drives off the arena until the game is over and enters a name that ends up in the
// score file; and on an output at scale 2 the arena is drawn at the output's resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/missing.h"
#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/device_pixels.h"
#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/score_table_file.h"
#include "tests/e2e/wayland_session.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int startRow = 150;  // where a new game puts the car

// The "lives = 3" label: a crash during a measurement changes it.
QImage livesLabel(const QImage& window) { return window.copy(QRect(170, 80, 76, 20)); }

// Every tick that sees Up held adds 1 to the car's speed, and friction (0.9 a tick) turns each
// unit of speed into 9 pixels of travel in all; so once the car has come to rest, the rows it
// went up, over 9, count the ticks that saw the key held. Nothing when a computer car or the
// ball got in the way.
std::optional<int> ticksHeld(WaylandSession& session, long long mainWindow, int holdMs) {
    session.keys({"-k", "F2"});  // a fresh game: the car upright on its starting place
    std::this_thread::sleep_for(200ms);
    const QImage before = session.grab(mainWindow);
    if (playerCarRow(before) != startRow) {
        return std::nullopt;
    }
    session.keys({"-P", "Up", "-s", std::to_string(holdMs), "-p", "Up"});
    std::this_thread::sleep_for(1500ms);
    std::optional<int> row = playerCarRow(session.grab(mainWindow));
    QImage after;
    for (int tries = 0; tries < 20; ++tries) {
        std::this_thread::sleep_for(250ms);
        after = session.grab(mainWindow);
        const std::optional<int> next = playerCarRow(after);
        if (next && next == row) {
            break;  // at rest
        }
        row = next;
    }
    if (!row || livesLabel(after) != livesLabel(before)) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround((startRow - *row) / 9.0));
}

// Starts the game as the session's user: its own copy, run in a folder of that user's that holds
// a beatable score table. Returns that folder.
fs::path startGame(const WaylandSession& session, std::optional<ChildProcess>& game) {
    const fs::path exe = session.folder() / "veltrix";
    fs::copy_file(VELTRIX_EXE, exe);
    fs::permissions(exe, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    const fs::path play = session.folder() / "play";
    fs::create_directory(play);
    session.giveToUser(play);
    writeBeatableTable(play / "veltrix.score");
    session.giveToUser(play / "veltrix.score");

    step("starting the game");
    Environment gameEnv = session.clientEnv();
    gameEnv.push_back("QT_QPA_PLATFORM=wayland");
    game.emplace(std::vector<std::string>{exe.string()}, play.string(), gameEnv, session.user());
    return play;
}

class WaylandPlayTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"sway", "swaymsg", "wtype", "grim"}) {
            if (!onPath(tool)) {
                VELTRIX_SKIP_MISSING(tool
                                     << " (packages sway, wtype, grim), for the Wayland session");
            }
        }
    }

    // Waits for the game's main window and gives it the keyboard; its first picture from grim
    // gives its size in device pixels.
    static void focusMainWindow(WaylandSession& session, std::optional<long long>& window) {
        window = session.waitForWindow("Veltrix", {}, 20s);
        ASSERT_TRUE(window.has_value()) << "the main window never showed; shown: "
                                        << session.describeShown();
        session.focus(*window);
        const QImage first = session.grab(*window);
        ASSERT_FALSE(first.isNull()) << "grim took no picture";
        step("window " + std::to_string(first.width()) + "x" + std::to_string(first.height()) +
             " device pixels");
    }
};

}  // namespace

TEST_F(WaylandPlayTest, AGameFromStartToANameInTheScoreFile) {
    step("starting sway");
    WaylandSession session;
    ASSERT_TRUE(session.ok()) << session.failure();
    std::optional<ChildProcess> game;
    const fs::path play = startGame(session, game);
    std::optional<long long> mainWindow;
    ASSERT_NO_FATAL_FAILURE(focusMainWindow(session, mainWindow));
    const auto grabMain = [&] { return session.grab(*mainWindow); };

    step("F2");
    const int yellow = expectNewGameArena(grabMain, [&] { session.keys({"-k", "F2"}); });
    step("yellow " + std::to_string(yellow) + " of 9375");

    step("P, twice");
    const int ink = expectPauseBannerToggles(grabMain, [&] { session.keys({"-k", "p"}); });
    step("banner ink " + std::to_string(ink));

    // The client repeats a held key from 200 ms on, as release-press pairs flagged as repeats.
    struct Hold {
        const char* what;
        int ms;
        int fewestTicks;
        int mostTicks;
    };
    for (const Hold& h : {Hold{"a tap", 60, 1, 4}, Hold{"a hold through repeats", 500, 7, 14}}) {
        step(std::string("measuring ") + h.what);
        std::optional<int> ticks;
        for (int attempt = 0; attempt < 4 && !ticks; ++attempt) {
            ticks = ticksHeld(session, *mainWindow, h.ms);
        }
        ASSERT_TRUE(ticks.has_value())
            << h.what << ": every attempt lost a life or lost sight of the car";
        EXPECT_GE(*ticks, h.fewestTicks) << h.what << " of " << h.ms << " ms";
        EXPECT_LE(*ticks, h.mostTicks) << h.what << " of " << h.ms << " ms";
        step(std::string(h.what) + " of " + std::to_string(h.ms) + " ms: held for " +
             std::to_string(*ticks) + " ticks");
    }

    step("holding Up");
    // The car drives off the top, and again after each lost life. wtype holds a key only within
    // one run, so Up is held in runs of a second until the game is over.
    session.keys({"-k", "F2"});
    std::optional<long long> gameOver;
    for (int run = 0; run < 30 && !gameOver; ++run) {
        ChildProcess hold(WaylandSession::keysCommand({"-P", "Up", "-s", "1000", "-p", "Up"}), "",
                          session.clientEnv(), session.user());
        if (run == 0) {
            std::this_thread::sleep_for(800ms);
            grabMain().save(QString::fromUtf8(VELTRIX_WAYLAND_SCREENSHOT));
        }
        ASSERT_TRUE(hold.waitForSuccess(10s)) << "wtype did not let go of Up";
        gameOver = session.waitForWindow("Veltrix", {*mainWindow}, 200ms);
    }
    ASSERT_TRUE(gameOver.has_value()) << "no game-over message; shown: " << session.describeShown();

    enterNameAfterGameOver(session, *mainWindow, *gameOver, "Ada",
                           {[&] { session.keys({"-k", "Return"}); },
                            [&](const std::string& name) { session.keys({name}); },
                            [&] { session.keys({"-k", "space"}); }});
    ASSERT_FALSE(HasFatalFailure());
    expectFirstName(play / "veltrix.score", "Ada");
    EXPECT_TRUE(game->running());  // and the next game goes on
}

TEST_F(WaylandPlayTest, AtOutputScale2CarsKeepOneSizeAndTheBannerIsCrisp) {
    constexpr int scale = 2;
    step("starting sway with its output at scale 2");
    WaylandSession session(scale);
    ASSERT_TRUE(session.ok()) << session.failure();
    std::optional<ChildProcess> game;
    startGame(session, game);
    std::optional<long long> mainWindow;
    ASSERT_NO_FATAL_FAILURE(focusMainWindow(session, mainWindow));
    const auto grabMain = [&] { return session.grab(*mainWindow); };

    step("F2, then P");
    session.keys({"-k", "F2"});
    const int mixed = expectPauseBannerAtDeviceResolution(
        grabMain, [&] { session.keys({"-k", "p"}); }, scale);
    step("banner blocks with an edge inside, fewest over the alignments: " +
         std::to_string(mixed));
    session.keys({"-k", "p"});

    step("measuring cars");
    const std::string sizes = expectOneCarSizePerOrientation(
        grabMain, [&] { session.keys({"-k", "F2"}); }, scale);
    step("car sizes at output scale 2:" + sizes);
    EXPECT_TRUE(game->running());
}

TEST_F(WaylandPlayTest, F11ZoomsTheWindowToTheOutputAndBack) {
    step("starting sway");
    WaylandSession session;
    ASSERT_TRUE(session.ok()) << session.failure();
    std::optional<ChildProcess> game;
    startGame(session, game);
    std::optional<long long> mainWindow;
    ASSERT_NO_FATAL_FAILURE(focusMainWindow(session, mainWindow));
    const auto grabMain = [&] { return session.grab(*mainWindow); };
    const auto rectOf = [&]() -> QRect {
        for (const WaylandSession::Shown& s : session.shownWindows()) {
            if (s.id == *mainWindow) {
                return s.rect;
            }
        }
        return {};
    };
    const QRect normal = rectOf();

    step("F2");
    session.keys({"-k", "F2"});
    const QImage before =
        waitForFrame(grabMain, [](const QImage& f) { return yellowPixels(f) > 8000; }, 5s);
    const std::optional<QRect> normalField = yellowField(before);
    ASSERT_TRUE(normalField.has_value()) << "no arena at 1x";

    step("F11");
    session.keys({"-k", "F11"});
    const QSize output(1024, 768);
    const FullScreenZoom zoom = FullScreenZoom::forScreen(output);
    ASSERT_TRUE(waitForFrame(grabMain, [&](const QImage& f) { return f.size() == output; }, 5s)
                    .size() == output)
        << "the output is not filled";
    EXPECT_EQ(rectOf(), QRect(QPoint(0, 0), output));
    expectZoomedLayout(grabMain, *normalField, zoom);

    step("F11 again");
    session.keys({"-k", "F11"});
    const QImage after = waitForFrame(
        grabMain, [&](const QImage& f) { return yellowField(f) == normalField; }, 5s);
    EXPECT_EQ(yellowField(after), normalField) << "the arena is not back at 1x";
    EXPECT_GT(titleRedPixels(after), 400) << "the title is not back at 1x";
    EXPECT_EQ(rectOf(), normal) << "not the 1x window's size";
    EXPECT_TRUE(game->running());
}
