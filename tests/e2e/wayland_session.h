// SPDX-License-Identifier: GPL-3.0-or-later
// A private headless Wayland compositor (sway) for the end-to-end test, and what a player does
// with it: look at windows, read their pixels with grim, press keys with wtype.
#pragma once

#include <QImage>
#include <QRect>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

class WaylandSession {
public:
    // Starts sway in a fresh folder under the temporary directory and waits for its sockets. Its
    // one output is 1024 x 768 logical pixels at this scale, so of 1024s x 768s device pixels.
    explicit WaylandSession(int scale = 1);
    // Stops sway and removes the folder: end the clients first.
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // The session's own folder, which the session's user can enter.
    const std::filesystem::path& folder() const { return folder_; }
    // Hands a file or folder to the session's user, so that its clients can write there.
    void giveToUser(const std::filesystem::path& path) const;

    // How to start a client of this compositor: as whom, and with which environment.
    const std::optional<RunAs>& user() const { return user_; }
    const Environment& clientEnv() const { return clientEnv_; }

    // The windows on the screen, tiled and floating, with their titles and their places.
    struct Shown {
        long long id;
        std::string title;
        QRect rect;
    };
    std::vector<Shown> shownWindows();
    // The titles of the shown windows, for failure messages.
    std::string describeShown();
    // Waits for a shown window with this title that is not one of `except`.
    std::optional<long long> waitForWindow(const std::string& title, std::vector<long long> except,
                                           std::chrono::milliseconds timeout);
    bool waitUntilGone(long long id, std::chrono::milliseconds timeout);

    // The window's pixels from its origin, or a null image when it is gone.
    QImage grab(long long id);
    bool focus(long long id);

    // The wtype command that sends these key steps (wtype's own arguments). Each run brings a new
    // keymap whose first press is lost, so the command leads with a Shift tap.
    static std::vector<std::string> keysCommand(const std::vector<std::string>& steps);
    // Runs that command to its end.
    bool keys(const std::vector<std::string>& steps);

private:
    std::optional<std::string> run(const std::vector<std::string>& argv);

    std::filesystem::path folder_;
    std::optional<RunAs> user_;
    Environment clientEnv_;
    std::optional<ChildProcess> compositor_;
    std::string failure_;
};
