// SPDX-License-Identifier: GPL-3.0-or-later
// Going in and out of full screen, and zooming the main window's content to fit it.
#include "mainwin/full_screen.h"

#include <QEvent>

#include "mainwin/frmmain.h"
#include "mainwin/layout.h"

FullScreen::FullScreen(TFrmmain& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

void FullScreen::toggle() {
    const Qt::WindowStates state = window_.windowState();
    // Only the full-screen bit is changed, so states such as maximised are kept when going in or
    // out.
    if (state & Qt::WindowFullScreen) {
        window_.setWindowState(state & ~Qt::WindowFullScreen);
        return;
    }
    window_.setWindowState(state | Qt::WindowFullScreen);
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        // The zoom is worked out again from the window's state and size after any change of
        // either.
        case QEvent::Resize: fit(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FullScreen::fit() {
    const bool full = window_.windowState() & Qt::WindowFullScreen;
    // Out of full screen the zoom is 1 and the content sits at the window's corner.
    const Zoom zoom{full ? Zoom::toFit(mainWindowContent, window_.size()) : 1};
    const QPoint origin = full ? centredOrigin(zoom, window_.size()) : QPoint();
    // Nothing changed, so the controls are not placed again.
    if (zoom.factor == zoom_.factor && origin == origin_) {
        return;
    }
    zoom_ = zoom;
    origin_ = origin;
    placeControls(window_, zoom_, origin_);
}
