// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the game's CPU while playing: a window of the game's size whose 500 x 300 picture
// is refilled and shown 20 times a second, and nothing else.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "bench/play_cpu.h"

namespace {

class FilledPicture final : public QWidget {
public:
    explicit FilledPicture(QWidget* parent) : QWidget(parent), picture_(500, 300, QImage::Format_RGB32) {
        setGeometry(30, 110, 500, 300);
    }

    void refill() {
        picture_.fill(qRgb(255, 255, 0));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(576, 424);
    FilledPicture picture(&window);
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, &picture, [&] { picture.refill(); });
    const CpuOverTicks cpu(timer, playWarmTicks, playTicks);
    window.show();
    timer.start();
    return QApplication::exec();
}
