#include "mainwin/speed_button.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void SpeedButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    constexpr int margin = 6;  // the raised frame and a little air
    const int room = width() - margin - (icon().isNull() ? 0 : iconSize().width() + 4);
    QFont font = parentWidget() != nullptr ? parentWidget()->font() : this->font();
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text()) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    setFont(font);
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
