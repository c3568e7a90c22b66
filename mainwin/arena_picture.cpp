// SPDX-License-Identifier: GPL-3.0-or-later
// The arena picture: its fixed size, asking the screen for only what changed, and painting the
// image the canvas keeps at the screen's resolution.
#include "mainwin/arena_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <span>

ArenaPicture::ArenaPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(QtCanvas::width, QtCanvas::height);
    setFocusPolicy(Qt::NoFocus);
}

// The canvas's rectangles are already in Qt's own order (bands top to bottom, each left to
// right, none touching), so the region takes them as they are.
void ArenaPicture::drawn() {
    if (!everDrawn_) {
        everDrawn_ = true;
        // From now on the picture covers its whole box: the window need not paint beneath it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        canvas_.changed().addWhole();
    }
    ChangedArea& changed = canvas_.changed();
    if (changed.isEmpty()) {
        return;
    }
    const std::span<const QRect> rectangles = changed.rectangles(devicePixelRatioF());
    QRegion region;
    region.setRects(rectangles.data(), static_cast<int>(rectangles.size()));
    changed.clear();
    update(region);
}

void ArenaPicture::setZoom(double zoom, QSize size) {
    zoom_ = zoom;
    setFixedSize(size);
    update();
}

// Qt says nothing when the window moves to a screen of another scale: the ratio is compared at
// every paint, and a new one (of the screen or of the zoom) has the arena drawn again at the new
// resolution, and shown whole.
void ArenaPicture::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF() * zoom_;
    if (ratio != canvas_.devicePixelRatio()) {
        canvas_.setDevicePixelRatio(ratio);
        if (everDrawn_ && redraw_) {
            redraw_(canvas_);
        }
        canvas_.changed().clear();
        update();
    }
    if (!everDrawn_) {
        return;
    }
    // The image is in the screen's device pixels, one to one: at a zoom its own ratio (the
    // screen's times the zoom) is not the widget's.
    const QImage& image = canvas_.image();
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / devicePixelRatioF()), image);
}
