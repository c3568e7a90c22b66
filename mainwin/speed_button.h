// The main window's command buttons: raised push buttons that never take the keyboard focus, so
// every key keeps reaching the window.
#pragma once

#include <QIcon>
#include <QPushButton>

class SpeedButton final : public QPushButton {
public:
    SpeedButton(const QString& caption, QWidget* parent);

protected:
    // The installed font is wider than the one the buttons were sized for: the caption's font
    // shrinks until the caption fits the button's width.
    void resizeEvent(QResizeEvent* event) override;
};

// The pause picture: two black bars on a transparent 20 x 20 square.
QIcon pauseGlyph();
