// The zoom of the game's windows in full screen: one factor, one rounding rule for every box,
// font and glyph, and the zoom the windows opened from a full-screen window take.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

#include "scale/device_scale.h"

class QScreen;
class QWidget;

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

    // The largest zoom at which content of the given 1x size fits the area, fractional allowed.
    static double toFit(QSize content, QSize area);
};

// The zoom of the full-screen window and its screen, which the windows it opens (the high-score
// dialog, the notices) take while it is full screen; 1 and no screen once it is not.
void setOpenedWindowsZoom(double factor, QScreen* screen);
double openedWindowsZoom();

// A window of fixed boxes, such as the high-score dialog, about to be shown. While a full-screen
// window is zoomed, every box, font and button picture in it is zoomed and the window is centred
// on that window's screen; otherwise it is exactly its 1x self, at the size and place it had
// before it was zoomed. The 1x layout is read from the window each time it is shown at 1x, so
// changes made to it at 1x (a label sized to a new text) are kept.
void zoomWithOpener(QWidget* window);

// A window laid out by Qt's layouts, such as a notice, about to be shown: its font, its layout's
// margins and spacing and its pictures are zoomed by the opened windows' zoom.
void zoomLaidOutWindow(QWidget* window);
