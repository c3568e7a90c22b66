// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen for the main window. Its command (mainwin/commands.h) toggles it, and a window
// that the window system puts in full screen by itself is treated the same. In full screen the
// whole content is zoomed by the largest factor that fits the screen, centred, the rest of the
// screen in the window's background colour; out of it every control is at its 1x place. The
// window's size and place out of full screen are the window system's to give back, as
// it does for every window.
#pragma once

#include <QObject>
#include <QPoint>

#include "platform/zoom.h"

class TFrmmain;

class FullScreen final : public QObject {
public:
    // Watches the window's state and size from now on; the window's controls must exist.
    explicit FullScreen(TFrmmain& window);

    // In full screen, out; out, in.
    void toggle();
    // The zoom now, and where the zoomed content's corner lies in the window.
    const Zoom& zoom() const { return zoom_; }
    QPoint origin() const { return origin_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Zooms the content for the window's state and size now, when they call for another zoom.
    void fit();

    TFrmmain& window_;
    Zoom zoom_;
    QPoint origin_;
};
