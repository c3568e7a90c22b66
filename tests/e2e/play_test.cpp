// The real program in a real X server: a player starts a game, drives off the arena until the
// game is over, answers the messages and enters a name that ends up in the score file.
#include <gtest/gtest.h>

#include <QImage>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/e2e/x_session.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Client-area position of the arena picture in the main window.
constexpr int arenaLeft = 30;
constexpr int arenaTop = 110;

bool isYellow(QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 40; }

int yellowPixels(const QImage& image) {
    int n = 0;
    for (int y = arenaTop; y < arenaTop + 300 && y < image.height(); y += 4) {
        for (int x = arenaLeft; x < arenaLeft + 500 && x < image.width(); x += 4) {
            n += isYellow(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Ten entries that every score beats, so the game's final score takes the first place.
void writeBeatableTable(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 10; ++i) {
        const unsigned char record[12] = {3, 'o', 'l', 'd', 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
        out.write(reinterpret_cast<const char*>(record), sizeof record);
    }
}

// Each step says when it starts, so a run that hangs shows where.
void step(const char* what) { std::cerr << "[e2e] " << what << std::endl; }

std::vector<unsigned char> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PlayTest, AGameFromStartToANameInTheScoreFile) {
    step("starting Xvfb");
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
    EXPECT_EQ(yellowPixels(x.grab(*mainWindow)), 0) << "the arena is blank before the first game";

    step("F2");
    // F2: the arena's yellow appears.
    x.tap(XK_F2);
    int yellow = 0;
    for (int tries = 0; tries < 100 && yellow <= 8000; ++tries) {
        std::this_thread::sleep_for(50ms);
        yellow = yellowPixels(x.grab(*mainWindow));
    }
    EXPECT_GT(yellow, 8000) << "of the 9375 sampled arena pixels";

    step("holding Up");
    // Hold Up: the car drives off the top of the arena, and again after each lost life.
    x.keyDown(XK_Up);
    std::this_thread::sleep_for(700ms);
    x.grab(*mainWindow).save(QString::fromUtf8(VELTRIX_SCREENSHOT));
    const auto gameOver = x.waitForWindow("Veltrix", {*mainWindow}, 30s);
    x.keyUp(XK_Up);
    ASSERT_TRUE(gameOver.has_value()) << "no game-over message";
    step("answering game over");
    x.focus(*gameOver);
    x.tap(XK_Return);
    ASSERT_TRUE(x.waitUntilGone(*gameOver, 5s));

    step("answering the high-score message");
    // Any score beats the prepared table.
    const auto highScore = x.waitForWindow("Veltrix", {*mainWindow}, 10s);
    ASSERT_TRUE(highScore.has_value()) << "no \"you have a high score\" message";
    x.focus(*highScore);
    x.tap(XK_Return);
    ASSERT_TRUE(x.waitUntilGone(*highScore, 5s));

    step("typing a name");
    const auto dialog = x.waitForWindow("High Scores", {}, 10s);
    ASSERT_TRUE(dialog.has_value()) << "no high-score dialog; shown: " << x.describeShown();
    x.focus(*dialog);
    x.type("Ada");  // over the offered name, which is selected
    x.tap(XK_Return);
    std::this_thread::sleep_for(300ms);
    x.tap(XK_space);  // the focus is on the Close button now
    ASSERT_TRUE(x.waitUntilGone(*dialog, 5s)) << "the dialog did not close";

    const std::vector<unsigned char> bytes = readFile(work / "veltrix.score");
    ASSERT_EQ(bytes.size(), 120u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
              (std::vector<unsigned char>{3, 'A', 'd', 'a'}));
    EXPECT_TRUE(game.running());  // and the next game goes on

    fs::remove_all(work);
}
