// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program of the game's window size showing one label does before its
// first painted frame: what the game's start is measured against.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(576, 424);
    QLabel label(QStringLiteral("Veltrix"), &window);
    label.move(30, 10);
    const FirstFrame firstFrame(window);
    window.show();
    return QApplication::exec();
}
