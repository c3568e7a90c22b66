// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a player meets it from the menu: started in a private X server from its menu
// entry's command, with a private home, it shows its window with the game's icon and class, its
// dialog and notices belong to that window, and it keeps its tables in the player's data folder,
// never in the directory the desktop happened to start it in. VELTRIX_DESKTOP_FILE names the
// entry: ctest gives one for the build tree's game, scripts/check-package the unpacked package's
// or the installed one. Its Exec is read by the entry format's quoting rules, as a desktop reads
// it; VELTRIX_EXEC_ROOT, when given, is put before the program's path (a package unpacked into a
// folder), and the program that runs must be that one.
#include <gtest/gtest.h>

#include <QImage>

#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/arena_pixels.h"
#include "tests/e2e/desktop_exec.h"
#include "tests/e2e/score_table_file.h"
#include "tests/e2e/x_session.h"
#include "tests/support/missing.h"

// After every Qt header: Xlib defines macros such as Status and CursorShape.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

void step(const char* what) { std::cerr << "[menu] " << what << std::endl; }

fs::path desktopFile() {
    const char* given = std::getenv("VELTRIX_DESKTOP_FILE");
    return given != nullptr ? given : "/usr/share/applications/org.veltrix.Veltrix.desktop";
}

// The value of a key in the entry's [Desktop Entry] group, or "" when it has none.
std::string desktopKey(const fs::path& entry, const std::string& key) {
    std::ifstream in(entry);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (line.starts_with('[')) {
            inEntry = line == "[Desktop Entry]";
        } else if (inEntry && line.starts_with(key + "=")) {
            return line.substr(key.size() + 1);
        }
    }
    return {};
}

// The folder put before the entry's program, or "" for none.
std::string execRoot() {
    const char* given = std::getenv("VELTRIX_EXEC_ROOT");
    return given != nullptr ? given : "";
}

// A private home, data folder and working directory for one start of the game.
struct Player {
    Player() {
        fs::remove_all(root);
        fs::create_directories(home);
        fs::create_directories(startedIn);
    }
    ~Player() { fs::remove_all(root); }

    bool startedInIsEmpty() const { return fs::is_empty(startedIn); }

    const fs::path root = fs::temp_directory_path() / ("veltrix-menu-start-" + std::to_string(getpid()));
    const fs::path home = root / "home";
    const fs::path dataHome = root / "data";
    const fs::path startedIn = root / "cwd";
};

// What the desktop reads from a window to match it to its menu entry and draw its icon: the class
// of WM_CLASS, and the ARGB pixels of every icon in _NET_WM_ICON.
struct WindowHints {
    std::string wmClass;
    std::vector<QImage> icons;
};

WindowHints windowHints(const std::string& displayName, Window window) {
    WindowHints hints;
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        return hints;
    }
    XClassHint classHint{};
    if (XGetClassHint(display, window, &classHint) != 0) {
        hints.wmClass = classHint.res_class != nullptr ? classHint.res_class : "";
        XFree(classHint.res_name);
        XFree(classHint.res_class);
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, window, netWmIcon, 0, 1L << 20, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success && data != nullptr) {
        // Format 32 arrives as longs: width, height, then width × height pixels, icon after icon.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i + 2 <= count;) {
            const auto width = static_cast<int>(values[i]);
            const auto height = static_cast<int>(values[i + 1]);
            i += 2;
            if (width <= 0 || height <= 0 || i + static_cast<unsigned long>(width * height) > count) {
                break;
            }
            QImage icon(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    icon.setPixel(x, y, static_cast<QRgb>(values[i++]));
                }
            }
            hints.icons.push_back(icon);
        }
        XFree(data);
    }
    XCloseDisplay(display);
    return hints;
}

// The window a dialog or message says it belongs to (WM_TRANSIENT_FOR), or 0.
Window transientFor(const std::string& displayName, Window window) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        return 0;
    }
    Window owner = 0;
    if (XGetTransientForHint(display, window, &owner) == 0) {
        owner = 0;
    }
    XCloseDisplay(display);
    return owner;
}

// The game's icon: the yellow arena and the maroon ring on it.
bool looksLikeTheGamesIcon(const QImage& icon) {
    bool yellow = false;
    bool maroon = false;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = icon.pixel(x, y);
            yellow = yellow || (qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 40);
            maroon = maroon || (qRed(p) > 100 && qRed(p) < 150 && qGreen(p) < 30 && qBlue(p) < 30);
        }
    }
    return yellow && maroon;
}

class MenuStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(desktopFile())) << desktopFile() << " is missing";
        const ExecCommand exec = parseExec(desktopKey(desktopFile(), "Exec"));
        ASSERT_EQ(exec.error, "") << "the Exec line of " << desktopFile();
        command = exec.argv;
        ASSERT_TRUE(fs::path(command[0]).is_absolute()) << command[0];
        if (!execRoot().empty()) {
            command[0] = execRoot() + command[0];
        }
        ASSERT_TRUE(fs::exists(command[0])) << command[0] << " is missing";
        program = fs::canonical(command[0]);
        if (!onPath("Xvfb")) {
            VELTRIX_SKIP_MISSING("Xvfb (package xvfb), the X server the game is started in");
        }
        x.emplace();
        ASSERT_TRUE(x->ok()) << "could not start Xvfb";
    }

    // The program that runs is the entry's: never another veltrix the machine has.
    void expectTheEntrysProgram(const ChildProcess& game) {
        std::error_code error;
        const fs::path ran = fs::read_symlink("/proc/" + std::to_string(game.pid()) + "/exe", error);
        EXPECT_EQ(ran, program) << error.message();
    }

    // The game as the menu starts it. An environment word without "=" removes the variable
    // (putenv), so the player's own XDG_DATA_HOME never leaks in. SDL's dummy audio driver, also
    // when scripts/check-package runs this outside ctest: no sound server is asked for.
    std::unique_ptr<ChildProcess> start(const std::string& xdgDataHome) {
        return std::make_unique<ChildProcess>(command, player.startedIn.string(),
                     std::vector<std::string>{
                         "DISPLAY=" + x->displayName(), "QT_QPA_PLATFORM=xcb",
                         "SDL_AUDIODRIVER=dummy",
                         "HOME=" + player.home.string(),
                         xdgDataHome.empty() ? "XDG_DATA_HOME" : "XDG_DATA_HOME=" + xdgDataHome});
    }

    std::vector<std::string> command;
    fs::path program;
    Player player;
    std::optional<XSession> x;
};

}  // namespace

TEST_F(MenuStartTest, AFirstStartShowsTheWindowAndMakesTheDataFolderInTheHome) {
    step("starting the game without XDG_DATA_HOME");
    auto game = start("");
    const auto mainWindow = x->waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed; shown: " << x->describeShown();
    expectTheEntrysProgram(*game);
    x->focus(*mainWindow);
    x->tap(XK_F2);
    int yellow = 0;
    for (int tries = 0; tries < 100 && yellow <= 8000; ++tries) {
        std::this_thread::sleep_for(50ms);
        yellow = yellowPixels(x->grab(*mainWindow));
    }
    EXPECT_GT(yellow, 8000) << "of the 9375 sampled arena pixels";

    const WindowHints hints = windowHints(x->displayName(), *mainWindow);
    EXPECT_EQ(hints.wmClass, desktopKey(desktopFile(), "StartupWMClass"));
    ASSERT_FALSE(hints.icons.empty()) << "the window has no icon";
    for (const QImage& icon : hints.icons) {
        EXPECT_TRUE(looksLikeTheGamesIcon(icon)) << icon.width() << "x" << icon.height();
    }

    EXPECT_TRUE(fs::is_directory(player.home / ".local" / "share" / "veltrix"));
    EXPECT_TRUE(player.startedInIsEmpty());
    EXPECT_TRUE(game->running());
}

TEST_F(MenuStartTest, AScoreSavedFromTheMenuLandsInTheDataFolder) {
    const fs::path table = player.dataHome / "veltrix" / "veltrix.score";
    fs::create_directories(table.parent_path());
    writeBeatableTable(table);

    step("starting the game with XDG_DATA_HOME");
    auto game = start(player.dataHome.string());
    const auto mainWindow = x->waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(mainWindow.has_value()) << "the main window never showed; shown: " << x->describeShown();
    expectTheEntrysProgram(*game);
    x->focus(*mainWindow);

    step("driving off the arena until the game is over");
    x->tap(XK_F2);
    std::this_thread::sleep_for(300ms);
    x->keyDown(XK_Up);
    const auto gameOver = x->waitForWindow("Veltrix", {*mainWindow}, 30s);
    x->keyUp(XK_Up);
    ASSERT_TRUE(gameOver.has_value()) << "no game-over message";
    EXPECT_EQ(transientFor(x->displayName(), *gameOver), *mainWindow);
    x->focus(*gameOver);
    x->tap(XK_Return);
    ASSERT_TRUE(x->waitUntilGone(*gameOver, 5s));

    step("answering the high-score message and typing a name");
    const auto highScore = x->waitForWindow("Veltrix", {*mainWindow}, 10s);
    ASSERT_TRUE(highScore.has_value()) << "no \"you have a high score\" message";
    x->focus(*highScore);
    x->tap(XK_Return);
    ASSERT_TRUE(x->waitUntilGone(*highScore, 5s));
    const auto dialog = x->waitForWindow("High Scores", {}, 10s);
    ASSERT_TRUE(dialog.has_value()) << "no high-score dialog; shown: " << x->describeShown();
    EXPECT_EQ(transientFor(x->displayName(), *dialog), *mainWindow);
    x->focus(*dialog);
    x->type("Ada");
    x->tap(XK_Return);
    std::this_thread::sleep_for(300ms);
    x->tap(XK_space);  // the Close button has the focus now
    ASSERT_TRUE(x->waitUntilGone(*dialog, 5s)) << "the dialog did not close";

    const std::vector<unsigned char> bytes = readFile(table);
    ASSERT_EQ(bytes.size(), 120u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
              (std::vector<unsigned char>{3, 'A', 'd', 'a'}));
    EXPECT_TRUE(player.startedInIsEmpty());
    EXPECT_FALSE(fs::exists(player.home / ".local"));
    EXPECT_TRUE(game->running());
}

TEST_F(MenuStartTest, ADataFolderThatCannotBeMadeIsExplainedAndTheGameEnds) {
    std::ofstream(player.root / "a-file") << "in the way";

    step("starting the game with a file in the data folder's place");
    auto game = start((player.root / "a-file").string());
    const auto message = x->waitForWindow("Veltrix", {}, 20s);
    ASSERT_TRUE(message.has_value()) << "no message; shown: " << x->describeShown();
    const QImage box = x->grab(*message);
    EXPECT_LT(box.width(), 576) << "a message, not the main window";
    x->focus(*message);
    x->tap(XK_Return);
    ASSERT_TRUE(x->waitUntilGone(*message, 5s));
    for (int tries = 0; tries < 100 && game->running(); ++tries) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(game->running()) << "the game goes on without a place for its tables";
    EXPECT_TRUE(player.startedInIsEmpty());
}

// How the entry's Exec is read: the cases a desktop meets, and the lines it must refuse rather
// than split in the wrong places.
struct ExecCase {
    const char* label;
    const char* value;
    std::vector<std::string> argv;  // empty: the value breaks the rules
};

void PrintTo(const ExecCase& c, std::ostream* os) { *os << c.label; }

class DesktopExecTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecTest, ReadsTheCommandByTheQuotingRules) {
    const ExecCase& c = GetParam();
    const ExecCommand exec = parseExec(c.value);
    EXPECT_EQ(exec.argv, c.argv) << c.value;
    EXPECT_EQ(exec.error.empty(), !c.argv.empty()) << exec.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopExecTest,
    ::testing::Values(
        ExecCase{"plainPath", "/usr/games/veltrix --data-folder", {"/usr/games/veltrix", "--data-folder"}},
        ExecCase{"fieldCodesDropped", "/usr/games/veltrix %U --data-folder %i",
                 {"/usr/games/veltrix", "--data-folder"}},
        ExecCase{"percentKept", "/opt/50%%/veltrix", {"/opt/50%/veltrix"}},
        ExecCase{"quotedSpace", R"("/home/ada/My Games/bin/veltrix" --data-folder)",
                 {"/home/ada/My Games/bin/veltrix", "--data-folder"}},
        ExecCase{"quotedNonAscii", R"("/tmp/a b/veltrix é/veltrix")", {"/tmp/a b/veltrix é/veltrix"}},
        ExecCase{"escapesInQuotes", R"("/a/\\"q\\" \\$HOME \\`x\\` \\\\b")", {R"(/a/"q" $HOME `x` \b)"}},
        ExecCase{"quoteNeedsTwoBackslashes", R"("/a/\"q\"")", {}},
        ExecCase{"valueEscapes", R"(/usr/games/veltrix\s--data-folder)", {"/usr/games/veltrix", "--data-folder"}},
        ExecCase{"unquotedSpaceSplits", "/tmp/a b/veltrix", {"/tmp/a", "b/veltrix"}},
        ExecCase{"unquotedReserved", "/opt/games(1)/veltrix", {}},
        ExecCase{"unquotedDollar", "$HOME/veltrix", {}},
        ExecCase{"unclosedQuote", R"("/tmp/a b/veltrix)", {}},
        ExecCase{"badEscapeInQuotes", R"("/tmp/\\a")", {}},
        ExecCase{"fieldCodeInQuotes", R"("/tmp/%f")", {}},
        ExecCase{"unknownFieldCode", "/usr/games/veltrix %z", {}},
        ExecCase{"unknownValueEscape", R"(/usr/games/veltrix\q)", {}},
        ExecCase{"unquotedBackslash", R"(/usr/games/veltrix\\q)", {}},
        ExecCase{"nothing", "  ", {}}),
    [](const auto& info) { return std::string(info.param.label); });
