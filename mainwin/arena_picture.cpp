// The arena picture: its fixed size, and painting the image the canvas keeps at the screen's
// resolution.
#include "mainwin/arena_picture.h"

#include <QPainter>
#include <QPointF>

ArenaPicture::ArenaPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(QtCanvas::width, QtCanvas::height);
    setFocusPolicy(Qt::NoFocus);
}

void ArenaPicture::drawn() {
    everDrawn_ = true;
    update();
}

// Qt says nothing when the window moves to a screen of another scale: the ratio is compared at
// every paint, and a new one has the arena drawn again at the new resolution.
void ArenaPicture::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    if (ratio != canvas_.devicePixelRatio()) {
        canvas_.setDevicePixelRatio(ratio);
        if (everDrawn_ && redraw_) {
            redraw_(canvas_);
        }
    }
    if (!everDrawn_) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), canvas_.image());
}
