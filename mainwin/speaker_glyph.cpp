// Drawing the speaker, 20 x 20 on transparent like the pause glyph.
#include "mainwin/speaker_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon speakerGlyph(bool soundOn) {
    QPixmap glyph(20, 20);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath speaker;
    speaker.moveTo(2, 7);
    speaker.lineTo(6, 7);
    speaker.lineTo(11, 2);
    speaker.lineTo(11, 18);
    speaker.lineTo(6, 13);
    speaker.lineTo(2, 13);
    speaker.closeSubpath();
    painter.fillPath(speaker, Qt::black);
    QPen pen(Qt::black, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    if (soundOn) {
        // Two waves going out; angles in sixteenths of a degree.
        painter.drawArc(QRectF(8.5, 6.5, 7, 7), -50 * 16, 100 * 16);
        painter.drawArc(QRectF(6.5, 3.5, 12, 13), -50 * 16, 100 * 16);
    } else {
        // A black stroke with a clear rim, so it shows across the speaker too.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2, 2), QPointF(18, 18));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(2, 2), QPointF(18, 18));
    }
    painter.end();
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
}
