// The command buttons' look and focus policy, and the pause button's glyph.
#include "mainwin/speed_button.h"

#include <QPainter>
#include <QPixmap>

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

QIcon pauseGlyph() {
    QPixmap glyph(20, 20);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.fillRect(2, 1, 6, 18, Qt::black);  // columns 2-7, rows 1-18
    painter.fillRect(12, 1, 6, 18, Qt::black);  // columns 12-17
    painter.end();
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
}
