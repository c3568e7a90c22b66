// The arena picture: its fixed size, and painting the image the canvas keeps.
#include "mainwin/arena_picture.h"

#include <QPainter>

ArenaPicture::ArenaPicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(QtCanvas::width, QtCanvas::height);
    setFocusPolicy(Qt::NoFocus);
}

void ArenaPicture::drawn() {
    everDrawn_ = true;
    update();
}

void ArenaPicture::paintEvent(QPaintEvent*) {
    if (!everDrawn_) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.image());
}
