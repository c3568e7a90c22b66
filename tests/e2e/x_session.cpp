// SPDX-License-Identifier: GPL-3.0-or-later
// The Xvfb session: starting it, XTest keys and the game window's pixels.
#include "tests/e2e/x_session.h"

// After every Qt header: Xlib defines macros such as Status and CursorShape.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "tests/e2e/shown_windows.h"

namespace {

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// X errors (a window that vanished between two requests) are expected while windows come and go.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

XSession::XSession(int width, int height) {
    // If the pipe cannot be made, display_ stays null and ok() reports the failure.
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    // Xvfb writes the display number it chose to the descriptor we hand it.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd lets Xvfb choose a free display number itself. -nolisten tcp keeps the server off
    // the network. With the defaults, the screen is "1024x768x24".
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                             "-screen", "0", screen, "-nolisten", "tcp"},
                    "", std::vector<std::string>{});
    // Closing our copy of the write end lets read see end of file when Xvfb exits without writing.
    // Otherwise the loop below could wait forever.
    close(fds[1]);
    std::string number;
    char c = 0;
    // Reads one byte at a time up to the newline, end of file or an error. "1\n" gives "1", and so
    // the name ":1".
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    // Nothing read means Xvfb wrote no number. display_ stays null.
    if (number.empty()) {
        return;
    }
    name_ = ":" + number;
    // The handler is process-wide and set before connecting. Xlib's default handler would end the
    // test on a request for a vanished window.
    XSetErrorHandler(ignoreXErrors);
    display_ = XOpenDisplay(name_.c_str());
}

XSession::~XSession() {
    // The window manager is stopped while the server still runs. Its folder is the one
    // startWindowManager made for this process id.
    if (windowManager_) {
        windowManager_.reset();  // before the server it runs on
        std::error_code ignored;
        std::filesystem::remove_all("/tmp/veltrix-openbox-" + std::to_string(getpid()), ignored);
    }
    // The server itself is stopped after this body, because server_ is the first member and so is
    // destroyed last.
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

namespace {

// The windows a window manager lists as its clients on the root window, or nothing when none
// runs.
std::optional<std::vector<Window>> managedWindows(Display* display) {
    // With True, the atom is only looked up, never created. None means no client ever named it, so
    // no EWMH manager has set it.
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", True);
    if (list == None) {
        return std::nullopt;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Reads at most 4096 entries from the start without deleting the property. Anything that is
    // not a list of windows counts as no manager.
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 4096, False, XA_WINDOW,
                           &type, &format, &count, &left, &data) != Success ||
        type != XA_WINDOW) {
        // Xlib may return data even when the type is wrong, so it is freed on this path too.
        if (data != nullptr) {
            XFree(data);
        }
        return std::nullopt;
    }
    std::vector<Window> windows;
    // Xlib hands out format-32 properties as arrays of long, so each entry is an unsigned long,
    // and count is the number of entries.
    const auto* ids = reinterpret_cast<const unsigned long*>(data);
    windows.assign(ids, ids + count);
    XFree(data);
    return windows;
}

}  // namespace

bool XSession::startWindowManager() {
    // openbox reads its own configuration from the home folder, which it may not write to.
    const std::string home = "/tmp/veltrix-openbox-" + std::to_string(getpid());
    std::filesystem::create_directories(home);
    // --sm-disable keeps openbox from looking for a session manager.
    windowManager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, "/tmp",
                           std::vector<std::string>{"DISPLAY=" + name_, "HOME=" + home,
                                                    "XDG_CONFIG_HOME=" + home + "/config",
                                                    "XDG_CACHE_HOME=" + home + "/cache"});
    // At most 100 tries 50 ms apart, about 5 s. Ready means the manager announced itself and the
    // root holds a client list, even an empty one.
    for (int tries = 0; tries < 100; ++tries) {
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", True);
        if (check != None && managedWindows(display_).has_value()) {
            return true;
        }
        // If openbox has exited, the wait ends at once.
        if (!windowManager_->running()) {
            return false;
        }
        pause(50);
    }
    return false;
}

QRect XSession::geometry(Window window) {
    XWindowAttributes attributes;
    // A zero status means the window is gone, which gives an empty rectangle.
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes' x and y are relative to the parent, which is a frame once a manager runs.
    // Translating the window's origin gives its place on the root.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<XSession::Shown> XSession::shownWindows() {
    std::vector<Shown> shown;
    // Only viewable windows with a WM_NAME are kept; windows without a title are left out.
    if (windowManager_) {
        // The root's children are the manager's frames; its client list names the windows.
        for (const Window window : managedWindows(display_).value_or(std::vector<Window>{})) {
            XWindowAttributes attributes;
            char* title = nullptr;
            if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
                attributes.map_state == IsViewable && XFetchName(display_, window, &title) != 0 &&
                title != nullptr) {
                shown.push_back({window, title});
                XFree(title);
            }
        }
        return shown;
    }
    // Without a manager, the root's direct children are the programs' own top-level windows.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A failed query gives an empty list.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
        return shown;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            continue;
        }
        char* title = nullptr;
        if (XFetchName(display_, children[i], &title) != 0 && title != nullptr) {
            shown.push_back({children[i], title});
            XFree(title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return shown;
}

std::string XSession::describeShown() {
    return describeShownTitles([this] { return shownWindows(); });
}

std::optional<Window> XSession::waitForWindow(const std::string& title, std::vector<Window> except,
                                              std::chrono::milliseconds timeout) {
    return waitForShownWindow([this] { return shownWindows(); }, title, except, timeout);
}

bool XSession::waitUntilGone(Window window, std::chrono::milliseconds timeout) {
    return waitUntilNotShown([this] { return shownWindows(); }, window, timeout);
}

namespace {

// The rectangle of `window`'s pixels at (x, y), as a picture.
QImage grabArea(Display* display, Window window, int x, int y, int width, int height) {
    // XGetImage gives null when the area does not fit the window or the request fails; the failure
    // stays silent because of ignoreXErrors.
    XImage* ximage = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                               static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (ximage == nullptr) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Each pixel value is used as Qt's 0xRRGGBB and made opaque by setting the top byte.
            // For example, 0x336699 becomes 0xFF336699.
            image.setPixel(column, row,
                           static_cast<QRgb>(XGetPixel(ximage, column, row)) | 0xFF000000u);
        }
    }
    XDestroyImage(ximage);
    return image;
}

}  // namespace

QImage XSession::grab(Window window) {
    XWindowAttributes attributes;
    // The size comes from the window itself, and the grab starts at its own origin, so the frame
    // is not included.
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    return grabArea(display_, window, 0, 0, attributes.width, attributes.height);
}

QRect XSession::frameGeometry(Window window) {
    // The frame is the window's ancestor that is a child of the root.
    const Window rootWindow = DefaultRootWindow(display_);
    Window topLevel = window;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // A window that is gone makes the query fail, and the result is empty.
        if (XQueryTree(display_, topLevel, &root, &parent, &children, &count) == 0) {
            return {};
        }
        if (children != nullptr) {
            XFree(children);
        }
        // The loop stops at the child of the root. A window with no frame is that child itself, so
        // its own area comes back.
        if (parent == rootWindow || parent == 0) {
            break;
        }
        topLevel = parent;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, topLevel, &attributes) == 0) {
        return {};
    }
    // For a child of the root, x and y are the outer corner of its border in screen coordinates,
    // and width and height leave the border out. A 400x300 frame with a 1-pixel border gives
    // 402x302.
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

QImage XSession::grabFramed(Window window) {
    // Read off the root, so that the frame and the window come as the screen composes them.
    const QRect frame = frameGeometry(window);
    // An empty frame means the window is gone, so a null image is returned.
    if (frame.isEmpty()) {
        return {};
    }
    // Reading the root gives what the screen shows in that rectangle, including anything that
    // overlaps the frame.
    return grabArea(display_, DefaultRootWindow(display_), frame.x(), frame.y(), frame.width(),
                    frame.height());
}

void XSession::focus(Window window) {
    // The area is checked first: a window with no area gets focus without the pointer moving.
    const QRect place = geometry(window);
    if (!place.isEmpty()) {
        // The pointer goes where the player looks, and the keyboard with it.
        XTestFakeMotionEvent(display_, -1, place.center().x(), place.center().y(), CurrentTime);
    }
    // RevertToPointerRoot: if the window goes away, focus falls back to the pointer's root.
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    // XSync waits until the server has handled the requests. The pause gives the client time to
    // take in its focus events.
    XSync(display_, False);
    pause(100);
}

void XSession::askToClose(Window window) {
    // Zeroed, so the unused data words go out as 0.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // With False, the atoms are created if no one has made them yet.
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask delivers the message to the client that created the window, which is
    // where WM_DELETE_WINDOW is handled.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

void XSession::keyDown(unsigned long keysym) {
    // The keysym becomes the keycode of the server's current keymap.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), True, CurrentTime);
    // Syncing after each event keeps presses and releases in order at the server before the next
    // step.
    XSync(display_, False);
}

void XSession::keyUp(unsigned long keysym) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), False, CurrentTime);
    XSync(display_, False);
}

// 30 ms pass after the press and again after the release, so clients see two separate events.
void XSession::tap(unsigned long keysym) {
    keyDown(keysym);
    pause(30);
    keyUp(keysym);
    pause(30);
}

void XSession::type(const std::string& text) {
    for (const char c : text) {
        // Only A to Z are shifted. Any other byte is tapped as the keysym with the same value. 'Q'
        // holds Shift, taps 'q' and releases Shift.
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper) {
            keyDown(XK_Shift_L);
        }
        tap(static_cast<unsigned long>(upper ? c - 'A' + 'a' : c));
        if (upper) {
            keyUp(XK_Shift_L);
        }
    }
}
