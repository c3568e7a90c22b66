// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server (Xvfb) for the end-to-end test, and what a player does with it: look at
// windows, read their pixels, press keys through the XTest extension.
#pragma once

#include <QImage>
#include <QRect>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

// Xlib stays out of this header: its macros clash with Qt's names.
struct _XDisplay;
using Window = unsigned long;

class XSession {
public:
    // Starts Xvfb with one screen of this size and connects to it.
    explicit XSession(int width = 1024, int height = 768);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return display_ != nullptr; }
    const std::string& displayName() const { return name_; }

    // Starts a window manager (openbox) on the server and waits until it manages the screen;
    // false when it does not within a few seconds. From then on the windows listed, grabbed and
    // focused are the programs' own windows inside the manager's frames.
    bool startWindowManager();
    // The window's client area on the screen.
    QRect geometry(Window window);
    // The window manager's frame around the window on the screen, or the window's own area when
    // nothing frames it.
    QRect frameGeometry(Window window);

    // The top-level windows that are shown, with their titles.
    struct Shown {
        Window id;
        std::string title;
    };
    std::vector<Shown> shownWindows();
    // The titles of the shown windows, for failure messages.
    std::string describeShown();
    // Waits for a shown top-level window with this title that is not one of `except`.
    std::optional<Window> waitForWindow(const std::string& title, std::vector<Window> except,
                                        std::chrono::milliseconds timeout);
    bool waitUntilGone(Window window, std::chrono::milliseconds timeout);

    QImage grab(Window window);
    // The screen's pixels in the window's frame.
    QImage grabFramed(Window window);
    void focus(Window window);
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void askToClose(Window window);
    void keyDown(unsigned long keysym);
    void keyUp(unsigned long keysym);
    void tap(unsigned long keysym);
    void type(const std::string& text);

private:
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> windowManager_;
    std::string name_;
    _XDisplay* display_ = nullptr;
};
