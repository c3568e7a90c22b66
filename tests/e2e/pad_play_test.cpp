// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, played with a pad alone: a virtual pad preloaded into the
// game starts a game, pauses it, drives off the arena until the game is over, answers the
// messages and, in the high-score dialog, keeps the offered name or spells one, which ends up in
// the score file. The windows are focused as a window manager would; no key is pressed.
#include <gtest/gtest.h>

#include <QImage>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/play_checks.h"
#include "tests/e2e/progress.h"
#include "tests/e2e/score_table_file.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The two FIFOs to the pad inside the game: commands out, answers back. Both ends are opened
// read-write here, so that neither open waits for the game.
class PadPipe {
public:
    explicit PadPipe(const fs::path& folder)
        : commandsPath_(folder / "pad-commands"), repliesPath_(folder / "pad-replies") {
        ::mkfifo(commandsPath_.c_str(), 0600);
        ::mkfifo(repliesPath_.c_str(), 0600);
        commands_ = ::open(commandsPath_.c_str(), O_RDWR | O_CLOEXEC);
        replies_ = ::open(repliesPath_.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~PadPipe() {
        ::close(commands_);
        ::close(replies_);
    }
    PadPipe(const PadPipe&) = delete;
    PadPipe& operator=(const PadPipe&) = delete;

    // What the game needs to find the pipe.
    Environment environment() const {
        return {"VELTRIX_TEST_PAD_COMMANDS=" + commandsPath_.string(),
                "VELTRIX_TEST_PAD_REPLIES=" + repliesPath_.string()};
    }

    // The next answer, or nothing within the timeout.
    std::optional<std::string> reply(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (pending_.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd fd{replies_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[256];
            const ssize_t got = ::read(replies_, buffer, sizeof buffer);
            if (got <= 0) {
                return std::nullopt;
            }
            pending_.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t end_of_line = pending_.find('\n');
        std::string line = pending_.substr(0, end_of_line);
        pending_.erase(0, end_of_line + 1);
        return line;
    }

    // "press", "release" or "tap" a button by SDL's name; true once the game has read it.
    bool send(const std::string& verb, const std::string& button) {
        const std::string line = verb + " " + button + "\n";
        if (::write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return false;
        }
        return reply(15s) == "read";
    }
    void tap(const std::string& button) { EXPECT_TRUE(send("tap", button)) << button; }
    void taps(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            tap(button);
        }
    }

private:
    fs::path commandsPath_;
    fs::path repliesPath_;
    int commands_ = -1;
    int replies_ = -1;
    std::string pending_;
};

// A sanitized game links its sanitizer's runtime, which would otherwise refuse to come after the
// preloaded pad.
std::string sanitizerOptions() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (options != nullptr ? std::string(options) + ":" : "") +
           "verify_asan_link_order=0";
}

// From a new game to the high-score dialog with the pad alone; then `inDialog` presses what the
// player presses there, South stores the name and South again closes the dialog. The score file
// then carries `stored` (three characters or more) first.
void playWithThePad(const std::function<void(PadPipe&)>& inDialog, const std::string& stored) {
    step("starting Xvfb");
    if (!onPath("Xvfb")) {
        VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game plays in");
    }
    if (!onPath("openbox")) {
        VELTRIX_SKIP_MISSING("openbox (package openbox), the window manager that makes the "
                             "game's windows active, as the pads act only in an active one");
    }
    XSession x;
    ASSERT_TRUE(x.ok()) << "could not start Xvfb";
    ASSERT_TRUE(x.startWindowManager()) << "openbox did not start";

    const fs::path work =
        fs::temp_directory_path() / ("veltrix-e2e-pad-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    writeBeatableTable(work / "veltrix.score");
    PadPipe pad(work);

    step("starting the game with the pad preloaded");
    Environment env = pad.environment();
    env.insert(env.end(), {"DISPLAY=" + x.displayName(), "QT_QPA_PLATFORM=xcb",
                           std::string("LD_PRELOAD=") + VELTRIX_PAD_PRELOAD, sanitizerOptions()});
    ChildProcess game({VELTRIX_EXE}, work.string(), env);
    const auto mainWindow = x.waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed";
    x.focus(*mainWindow);
    ASSERT_EQ(pad.reply(30s), "attached") << "the pad never came up inside the game";
    const auto grabMain = [&] { return x.grab(*mainWindow); };

    step("Back");
    const int yellow = expectNewGameArena(grabMain, [&] { pad.tap("back"); });
    step("yellow " + std::to_string(yellow) + " of 9375");
    step("Start, twice");
    const int ink = expectPauseBannerToggles(grabMain, [&] { pad.tap("start"); });
    step("banner ink " + std::to_string(ink));

    step("holding the D-pad's up");
    ASSERT_TRUE(pad.send("press", "dpup"));
    const auto gameOver = x.waitForWindow("Veltrix", {*mainWindow}, 30s);
    ASSERT_TRUE(pad.send("release", "dpup"));
    ASSERT_TRUE(gameOver.has_value()) << "no game-over message";

    step("South answers game over");
    x.focus(*gameOver);
    pad.tap("a");
    ASSERT_TRUE(x.waitUntilGone(*gameOver, 5s));
    step("South answers the high-score message");
    const auto highScore = x.waitForWindow("Veltrix", {*mainWindow}, 10s);
    ASSERT_TRUE(highScore.has_value()) << "no \"you have a high score\" message";
    x.focus(*highScore);
    pad.tap("a");
    ASSERT_TRUE(x.waitUntilGone(*highScore, 5s));

    step("the name, with the pad");
    const auto dialog = x.waitForWindow("High Scores", {}, 10s);
    ASSERT_TRUE(dialog.has_value()) << "no high-score dialog; shown: " << x.describeShown();
    x.focus(*dialog);
    inDialog(pad);
    pad.tap("a");  // stores the name
    std::this_thread::sleep_for(300ms);
    pad.tap("a");  // viewing: closes
    ASSERT_TRUE(x.waitUntilGone(*dialog, 5s)) << "the dialog did not close";
    // The first record's length byte and its first three characters.
    const std::vector<unsigned char> table = readFile(work / "veltrix.score");
    ASSERT_EQ(table.size(), 120u);
    std::vector<unsigned char> expected{static_cast<unsigned char>(stored.size())};
    expected.insert(expected.end(), stored.begin(), stored.begin() + 3);
    EXPECT_EQ(firstNameBytes(table), expected) << firstRecordHex(table);
    step("first record " + firstRecordHex(table));
    EXPECT_TRUE(game.running());

    fs::remove_all(work);
}

}  // namespace

TEST(PadPlayTest, SouthAloneKeepsTheOfferedName) {
    playWithThePad([](PadPipe&) {}, "Name");
}

// Up and down step the place through the alphabet, right and left move it, East removes.
TEST(PadPlayTest, ANameSpelledWithThePadAlone) {
    playWithThePad(
        [](PadPipe& pad) {
            pad.taps({"dpup", "dpup",                         // the offered name gives way: A, B
                      "dpright", "dpdown", "dpdown",          // a new place: space, 9
                      "dpright", "dpdown", "dpdown", "dpdown",  // space, 9, 8: "B98"
                      "dpright", "dpup",                      // one more: "B98A"
                      "dpleft", "dpleft", "b",                // the 9 removed: "B8A"
                      "dpup"});                               // the 8 on to 9
        },
        "B9A");
}
