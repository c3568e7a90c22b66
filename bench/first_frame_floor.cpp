// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame's floor: a window of the game's size showing the same widgets in the same four
// faces (the title, the mode and status labels, the four buttons) and nothing of the game, ending
// at its first painted frame. The game's start is timed against it, so the figure moves with what
// the game adds (its state, the arena, the icons, the dialog) and not with how fast this machine
// loads fonts and starts Qt.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "bench/first_frame.h"

namespace {

// The faces the game's design families stand in as (Liberation, else DejaVu), at its sizes.
QFont face(const char* family, const char* standIn, int pixelHeight, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(standIn)});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void label(QWidget& window, const char* text, int left, int top, const QFont& font) {
    auto* l = new QLabel(QString::fromLatin1(text), &window);
    l->setFont(font);
    l->move(left, top);
    l->adjustSize();
}

void button(QWidget& window, const char* text, int left, int top, int width, int height) {
    auto* b = new QPushButton(QString::fromLatin1(text), &window);
    b->setGeometry(left, top, width, height);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFont(face("Liberation Sans", "DejaVu Sans", 11, false));
    window.resize(576, 424);
    button(window, "New Game (F2)", 30, 50, 91, 22);
    button(window, "View high scores (F3)", 120, 50, 111, 22);
    button(window, "Non Stop (F4)", 230, 50, 91, 22);
    button(window, "(P)", 450, 50, 51, 31);
    label(window, "Normal", 330, 50, face("Liberation Serif", "DejaVu Serif", 19, true));
    const QFont status = face("Liberation Serif", "DejaVu Serif", 16, true);
    label(window, "Score", 40, 80, status);
    label(window, "Lives", 170, 80, status);
    label(window, "Level", 250, 80, status);
    label(window, "High Score = 0", 390, 80, status);
    label(window, "Veltrix", 30, 10, face("Liberation Serif", "DejaVu Serif", 32, true));
    const FirstFrame firstFrame(window);
    window.show();
    return QApplication::exec();
}
