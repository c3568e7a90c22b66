// The arena picture: its fixed size, and painting the image the canvas keeps at the screen's
// resolution.
#include "mainwin/arena_picture.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

ArenaPicture::ArenaPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(QtCanvas::width, QtCanvas::height);
    setFocusPolicy(Qt::NoFocus);
}

void ArenaPicture::drawn() {
    everDrawn_ = true;
    update();
}

void ArenaPicture::setZoom(double zoom, QSize size) {
    zoom_ = zoom;
    setFixedSize(size);
    update();
}

// Qt says nothing when the window moves to a screen of another scale: the ratio is compared at
// every paint, and a new one (of the screen or of the zoom) has the arena drawn again at the new
// resolution.
void ArenaPicture::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF() * zoom_;
    if (ratio != canvas_.devicePixelRatio()) {
        canvas_.setDevicePixelRatio(ratio);
        if (everDrawn_ && redraw_) {
            redraw_(canvas_);
        }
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
