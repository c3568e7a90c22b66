// SPDX-License-Identifier: GPL-3.0-or-later
// The headless sway session: starting it, typing with wtype and looking with grim.
#include "tests/e2e/wayland_session.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/e2e/shown_windows.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// sway refuses to run as root; the unprivileged account every Debian system has takes over then.
std::optional<RunAs> sessionUser() {
    // Only a root process needs another account. Otherwise user_ stays empty, and giveToUser
    // leaves files as they are.
    if (geteuid() != 0) {
        return std::nullopt;
    }
    return RunAs{65534, 65534};
}

// One output of a fixed size, no X server, no borders, and keys that repeat soon and often, so
// that a short hold already brings the client's repeats.
std::string swayConfig(int scale) {
    // For scale 2 this writes "resolution 2048x1536 scale 2", which keeps 1024 x 768 logical
    // pixels. Keys start repeating after 200 ms and repeat 50 times a second.
    return "xwayland disable\n"
           "output HEADLESS-1 resolution " + std::to_string(1024 * scale) + "x" +
           std::to_string(768 * scale) + " scale " + std::to_string(scale) + "\n" +
           R"(default_border none
default_floating_border none
input type:keyboard {
    repeat_delay 200
    repeat_rate 50
}
)";
}

// The first entry of the folder whose name starts with `prefix` and does not end with `except`.
std::optional<std::string> entryStartingWith(const fs::path& folder, const std::string& prefix,
                                             const std::string& except) {
    // The error_code form turns a missing or unreadable folder into an empty loop and so into
    // nullopt, not an exception.
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        const std::string name = e.path().filename().string();
        // The `except` suffix skips lock files. If the folder holds "wayland-1.lock" and
        // "wayland-1", only "wayland-1" is returned.
        if (name.starts_with(prefix) && !name.ends_with(except)) {
            return name;
        }
    }
    return std::nullopt;
}

// Walks the tree depth first. Only a node with a positive pid that sway marks visible becomes a
// window; every other node is just descended into.
void collectWindows(const QJsonObject& node, std::vector<WaylandSession::Shown>& shown) {
    if (node.value("pid").toInt() > 0 && node.value("visible").toBool()) {
        const QJsonObject rect = node.value("rect").toObject();
        const QJsonObject inner = node.value("window_rect").toObject();
        // rect is the container's place on the output, and window_rect is the content's offset and
        // size inside it. For example, rect (512, 0) with window_rect (2, 3, 500x700) gives
        // QRect(514, 3, 500, 700).
        shown.push_back({node.value("id").toInteger(), node.value("name").toString().toStdString(),
                         QRect(rect.value("x").toInt() + inner.value("x").toInt(),
                               rect.value("y").toInt() + inner.value("y").toInt(),
                               inner.value("width").toInt(), inner.value("height").toInt())});
    }
    // Floating windows hang under floating_nodes, not nodes. Both lists are followed, so floating
    // windows are found too.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(children).toArray()) {
            collectWindows(child.toObject(), shown);
        }
    }
}

}  // namespace

// The folder's name carries the process id, so test processes running side by side get separate
// folders. Removing it first clears anything a finished process with the same id left behind.
WaylandSession::WaylandSession(int scale)
    : folder_(fs::temp_directory_path() / ("veltrix-wayland-" + std::to_string(getpid()))),
      user_(sessionUser()) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Mode 0711: other accounts, the session's user among them, can pass through the folder to a
    // known name but cannot list it.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    std::ofstream(folder_ / "sway.conf") << swayConfig(scale);
    // Mode 0604, so that sway can read its configuration when it runs as the session's user.
    fs::permissions(folder_ / "sway.conf",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    // The runtime folder is the user's alone, as a login would make it.
    const fs::path runtime = folder_ / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // The folder is handed over only after its mode is set. A failed chown throws out of the
    // constructor.
    giveToUser(runtime);

    // HOME and the XDG folders all point into the runtime folder, so neither sway nor its clients
    // touch the real user's files. The compositor and the clients start from this same list.
    const Environment common{"XDG_RUNTIME_DIR=" + runtime.string(), "HOME=" + runtime.string(),
                             "XDG_CONFIG_HOME=" + (runtime / "config").string(),
                             "XDG_CACHE_HOME=" + (runtime / "cache").string(), "DISPLAY",
                             "WAYLAND_DISPLAY", "SWAYSOCK"};
    Environment compositorEnv = common;
    // These wlroots variables choose the headless backend and software rendering with pixman, and
    // let sway start with no input devices.
    compositorEnv.insert(compositorEnv.end(), {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman",
                                               "WLR_LIBINPUT_NO_DEVICES=1"});
    compositor_.emplace(std::vector<std::string>{"sway", "-c", (folder_ / "sway.conf").string()},
                        runtime.string(), compositorEnv, user_);

    std::optional<std::string> display;
    std::optional<std::string> ipc;
    // Polls every 50 ms for at most 10 s. The loop stops as soon as both socket names are there,
    // or as soon as sway has exited.
    for (const auto end = Clock::now() + 10s;
         Clock::now() < end && (!display || !ipc) && compositor_->running();) {
        pause(50);
        display = entryStartingWith(runtime, "wayland-", ".lock");
        ipc = entryStartingWith(runtime, "sway-ipc.", ".lock");
    }
    // On either failure, clientEnv_ stays empty and ok() is false.
    if (!display || !ipc) {
        failure_ = compositor_->running() ? "sway made no sockets within 10 s"
                                          : "sway ended at start";
        return;
    }
    // WAYLAND_DISPLAY is only the socket's name, which clients look up in XDG_RUNTIME_DIR.
    // SWAYSOCK needs the full path.
    clientEnv_ = common;
    clientEnv_.push_back("WAYLAND_DISPLAY=" + *display);
    clientEnv_.push_back("SWAYSOCK=" + (runtime / *ipc).string());
    // A file in the folder does not yet mean a listening socket. A get_version round trip through
    // swaymsg shows that sway answers.
    if (!run({"swaymsg", "-t", "get_version"})) {
        failure_ = "sway does not answer on its socket";
    }
}

WaylandSession::~WaylandSession() {
    // The child process is ended first, so sway is gone before the folder with its sockets and
    // configuration is removed.
    compositor_.reset();
    std::error_code error;
    // This form reports errors through `error` and does not throw from the destructor.
    fs::remove_all(folder_, error);
}

void WaylandSession::giveToUser(const fs::path& path) const {
    // With no session user, nothing changes hands. On failure, errno from chown goes into the
    // exception.
    if (user_ && chown(path.c_str(), user_->uid, user_->gid) != 0) {
        throw fs::filesystem_error("cannot hand over to the session's user", path,
                                   std::error_code(errno, std::generic_category()));
    }
}

std::optional<std::string> WaylandSession::run(const std::vector<std::string>& argv) {
    // Every command of the session runs with the clients' environment, as the session's user, and
    // is cut off after 10 s.
    return runToEnd(argv, clientEnv_, user_, 10s);
}

std::vector<WaylandSession::Shown> WaylandSession::shownWindows() {
    std::vector<Shown> shown;
    // -r makes swaymsg print the tree as raw JSON.
    const std::optional<std::string> tree = run({"swaymsg", "-r", "-t", "get_tree"});
    // A failed run leaves the list empty, the same as a screen with no windows. Text that is not a
    // JSON object parses to an empty object, which adds nothing.
    if (tree) {
        collectWindows(QJsonDocument::fromJson(QByteArray::fromStdString(*tree)).object(), shown);
    }
    return shown;
}

std::string WaylandSession::describeShown() {
    // The listing is passed in as a callable, so the helpers shared with the X session do the
    // polling and formatting.
    return describeShownTitles([this] { return shownWindows(); });
}

std::optional<long long> WaylandSession::waitForWindow(const std::string& title,
                                                       std::vector<long long> except,
                                                       std::chrono::milliseconds timeout) {
    return waitForShownWindow([this] { return shownWindows(); }, title, except, timeout);
}

bool WaylandSession::waitUntilGone(long long id, std::chrono::milliseconds timeout) {
    return waitUntilNotShown([this] { return shownWindows(); }, id, timeout);
}

QImage WaylandSession::grab(long long id) {
    // The window's place is looked up again for each grab, so a moved window is read where it is
    // now. An id that is no longer shown gives a null image.
    for (const Shown& s : shownWindows()) {
        if (s.id != id) {
            continue;
        }
        const QRect& r = s.rect;
        // grim's -g takes "x,y wxh", for example "0,0 1024x768". "-" sends the PNG to standard
        // output, which run returns.
        const std::string geometry = std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                                     std::to_string(r.width()) + "x" + std::to_string(r.height());
        const std::optional<std::string> png = run({"grim", "-g", geometry, "-"});
        if (!png) {
            return {};
        }
        // Converting to RGB32 gives the same format as the X session's grabs, so pixel checks can
        // compare them.
        return QImage::fromData(QByteArray::fromStdString(*png), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }
    return {};
}

bool WaylandSession::focus(long long id) {
    // The con_id criterion picks the container by the id that shownWindows reported.
    return run({"swaymsg", "[con_id=" + std::to_string(id) + "]", "focus"}).has_value();
}

std::vector<std::string> WaylandSession::keysCommand(const std::vector<std::string>& steps) {
    // Shift_L is tapped first, and -s 100 then waits 100 ms before the caller's steps.
    std::vector<std::string> argv{"wtype", "-k", "Shift_L", "-s", "100"};
    argv.insert(argv.end(), steps.begin(), steps.end());
    return argv;
}

bool WaylandSession::keys(const std::vector<std::string>& steps) {
    // False when wtype fails or does not finish within run's 10 s.
    return run(keysCommand(steps)).has_value();
}
