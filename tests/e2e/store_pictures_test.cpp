// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures a software centre shows of the game, taken from the real program under Xvfb with
// openbox, each window in its frame: a game in play, the game paused, the high-score table, full
// screen, and the paused window of a German desktop. Each is saved beside the test for docs/.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A screen of a common laptop's shape, wide enough for the window and its frame.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;

// A normal game's table of ten names, as a player's might look after some evenings.
void writeListingTable(const fs::path& file) {
    const std::pair<std::string, std::int32_t> entries[] = {
        {"Ada", 4210},    {"Grace", 3650},  {"Alan", 3120}, {"Edsger", 2480}, {"Barbara", 1970},
        {"Donald", 1530}, {"Ken", 1180},    {"Dennis", 860}, {"Niklaus", 540}, {"Linus", 320}};
    std::ofstream out(file, std::ios::binary);
    for (const auto& [name, score] : entries) {
        // A length byte, seven name bytes, the score as a signed 32-bit little-endian number.
        unsigned char record[12] = {static_cast<unsigned char>(name.size())};
        std::copy(name.begin(), name.end(), record + 1);
        for (int i = 0; i < 4; ++i) {
            record[8 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(score) >> (8 * i));
        }
        out.write(reinterpret_cast<const char*>(record), sizeof record);
    }
}

void save(const QImage& picture, const std::string& name) {
    const std::string path = std::string(VELTRIX_STORE_PICTURES) + "/" + name;
    ASSERT_TRUE(picture.save(QString::fromStdString(path))) << "could not write " << path;
    step("picture " + path);
}

// The framed picture holds the window's own pixels where the window sits, and a title bar above
// them. Meant for a window whose content stands still.
void expectFramed(XSession& x, Window window, const QImage& framed) {
    const QImage client = x.grab(window);
    ASSERT_FALSE(client.isNull());
    const QPoint inFrame = x.geometry(window).topLeft() - x.frameGeometry(window).topLeft();
    ASSERT_GT(inFrame.y(), 10) << "no title bar above the window";
    ASSERT_TRUE(QRect(QPoint(), framed.size()).contains(QRect(inFrame, client.size())));
    EXPECT_EQ(framed.copy(QRect(inFrame, client.size())), client)
        << "the frame's picture does not hold the window as it is";
}

// Xvfb with openbox and the game started in a folder of its own, with these variables.
struct FramedGame {
    XSession x{screenWidth, screenHeight};
    fs::path work;
    std::optional<ChildProcess> game;
    std::optional<Window> mainWindow;

    void start(const std::string& folderName, std::vector<std::string> environment) {
        ASSERT_TRUE(x.ok()) << "could not start Xvfb";
        ASSERT_TRUE(x.startWindowManager()) << "openbox did not start";
        work = fs::temp_directory_path() / (folderName + "-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        writeListingTable(work / "veltrix.score");
        environment.push_back("DISPLAY=" + x.displayName());
        environment.push_back("QT_QPA_PLATFORM=xcb");
        game.emplace(std::vector<std::string>{VELTRIX_EXE}, work.string(), environment);
        mainWindow = x.waitForWindow("Veltrix", {}, 20s);
        ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed; shown: "
                                            << x.describeShown();
        x.focus(*mainWindow);
    }

    QImage grabMain() { return x.grab(*mainWindow); }

    // F2, a few seconds of the cars crossing, then P: returns the paused frame in its frame.
    QImage playThenPause() {
        x.tap(XK_F2);
        waitForFrame([&] { return grabMain(); },
                     [](const QImage& f) { return yellowPixels(f) > 8000; }, 5s);
        std::this_thread::sleep_for(2500ms);
        x.tap(XK_p);
        waitForFrame([&] { return grabMain(); },
                     [](const QImage& f) { return bannerInkPixels(f) > bannerInkThreshold; }, 3s);
        return x.grabFramed(*mainWindow);
    }

    ~FramedGame() {
        game.reset();
        if (!work.empty()) {
            fs::remove_all(work);
        }
    }
};

bool haveServers() {
    return onPath("Xvfb") && onPath("openbox");
}

}  // namespace

TEST(StorePicturesTest, PlayPausedHighScoresAndFullScreenInTheirFrames) {
    step("starting Xvfb and openbox");
    if (!haveServers()) {
        VELTRIX_SKIP_MISSING("Xvfb and openbox (packages xvfb, openbox), the X server and the "
                             "window manager whose frames the pictures show");
    }
    FramedGame session;
    session.start("veltrix-store", {});
    ASSERT_FALSE(HasFatalFailure());
    XSession& x = session.x;

    step("a game in play, then paused");
    x.tap(XK_F2);
    waitForFrame([&] { return session.grabMain(); },
                 [](const QImage& f) { return yellowPixels(f) > 8000; }, 5s);
    std::this_thread::sleep_for(2500ms);
    const QImage playing = x.grabFramed(*session.mainWindow);
    EXPECT_GT(yellowPixels(session.grabMain()), 5000) << "no arena in play";
    x.tap(XK_p);
    const QImage pausedWindow =
        waitForFrame([&] { return session.grabMain(); },
                     [](const QImage& f) { return bannerInkPixels(f) > bannerInkThreshold; }, 3s);
    ASSERT_GT(bannerInkPixels(pausedWindow), bannerInkThreshold) << "no pause banner";
    const QImage paused = x.grabFramed(*session.mainWindow);
    expectFramed(x, *session.mainWindow, paused);
    ASSERT_EQ(playing.size(), paused.size());
    save(playing, "store-play.png");
    save(paused, "store-paused.png");

    step("F3: the high-score table");
    x.tap(XK_F3);
    const auto table = x.waitForWindow("High Scores", {*session.mainWindow}, 10s);
    ASSERT_TRUE(table.has_value()) << "no high-score table; shown: " << x.describeShown();
    std::this_thread::sleep_for(300ms);  // drawn
    const QImage scores = x.grabFramed(*table);
    expectFramed(x, *table, scores);
    save(scores, "store-high-scores.png");
    x.focus(*table);
    x.tap(XK_space);  // Close, which has the focus
    ASSERT_TRUE(x.waitUntilGone(*table, 10s)) << "the table stayed open";

    step("P, then F11: full screen");
    x.focus(*session.mainWindow);
    x.tap(XK_p);
    x.tap(XK_F11);
    const QRect screen(0, 0, screenWidth, screenHeight);
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         x.geometry(*session.mainWindow) != screen && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(x.geometry(*session.mainWindow), screen) << "the screen is not filled";
    std::this_thread::sleep_for(1500ms);  // the zoomed layout drawn, the cars on their way
    const QImage full = x.grabFramed(*session.mainWindow);
    EXPECT_EQ(full.size(), screen.size()) << "a frame is left around the full screen";
    save(full, "store-full-screen.png");
}

TEST(StorePicturesTest, TheGermanWindowPausedInItsFrame) {
    step("starting Xvfb and openbox");
    if (!haveServers()) {
        VELTRIX_SKIP_MISSING("Xvfb and openbox (packages xvfb, openbox), the X server and the "
                             "window manager whose frames the pictures show");
    }
    FramedGame session;
    session.start("veltrix-store-de",
                  {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG=de_DE.UTF-8"});
    ASSERT_FALSE(HasFatalFailure());
    const QImage paused = session.playThenPause();
    ASSERT_GT(bannerInkPixels(session.grabMain()), bannerInkThreshold) << "no pause banner";
    expectFramed(session.x, *session.mainWindow, paused);
    save(paused, "store-paused-de.png");
}
