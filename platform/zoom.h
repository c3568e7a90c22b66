// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the game's windows in full screen: one factor, one rounding rule for every box,
// font and glyph. A zoomed window offers its zoom as a value, and the windows it opens read it
// from their parent when they are shown.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

#include "scale/device_scale.h"

class QScreen;
class QWidget;

// A font as a window's layout gives it: the design family, the character height in pixels at 1x,
// and the weight.
struct LaidOutFont {
    const char* family;
    int pixels;
    bool bold = false;
};

// A length, a point or a box of the 1x layout at a zoom: each edge lands where the arena's
// coordinates land at a device pixel ratio (DeviceScale), so boxes that touch at 1x touch at every
// zoom, and a box's size is the distance between its zoomed edges. At 1 everything is as laid out.
struct Zoom {
    double factor = 1;

    int at(int v) const { return DeviceScale{factor}.at(v); }
    QPoint at(QPoint p) const { return {at(p.x()), at(p.y())}; }
    QSize size(QSize s) const { return {at(s.width()), at(s.height())}; }
    QRect box(const QRect& r) const {
        const int left = at(r.x());
        const int top = at(r.y());
        return {left, top, at(r.x() + r.width()) - left, at(r.y() + r.height()) - top};
    }
    // The same font at the zoomed pixel size of the given 1x one.
    QFont font(QFont font, int pixelSize) const {
        font.setPixelSize(std::max(1, at(pixelSize)));
        return font;
    }
    // The layout's font at its zoomed pixel size.
    QFont font(const LaidOutFont& font) const;

    // The largest zoom at which content of the given 1x size fits the area, fractional allowed.
    static double toFit(QSize content, QSize area);
};

// A window whose content can be zoomed, such as the main window in full screen.
class ZoomedWindow {
public:
    virtual Zoom windowZoom() const = 0;

protected:
    ~ZoomedWindow() = default;
};

// The zoom a window opened from `parent` takes: that of the nearest zoomed window at or above it,
// 1 for none.
Zoom zoomOf(const QWidget* parent);

// Places the window's frame so that the whole window sits in the screen's middle.
void centreOn(QWidget* window, const QScreen* screen);

// A window laid out by Qt's layouts, such as a notice, about to be shown: its font, its layout's
// margins and spacing and its pictures are zoomed.
void zoomLaidOutWindow(QWidget* window, const Zoom& zoom);
