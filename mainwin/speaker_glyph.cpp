// Drawing the speaker in the pause glyph's manner: black squares on a transparent 20 x 20 picture,
// filled rectangles only, so that the first frame draws it as cheaply as the pause bars.
#include "mainwin/speaker_glyph.h"

#include <QPainter>
#include <QPixmap>

QIcon speakerGlyph(bool soundOn) {
    QPixmap glyph(20, 20);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.fillRect(2, 7, 4, 6, Qt::black);  // the magnet
    for (int x = 6; x <= 10; ++x) {
        const int half = 3 + (x - 6) * 3 / 2;  // the cone, widening to the right
        painter.fillRect(x, 10 - half, 1, 2 * half, Qt::black);
    }
    if (soundOn) {
        // Two waves going out.
        painter.fillRect(13, 7, 2, 6, Qt::black);
        painter.fillRect(12, 6, 1, 1, Qt::black);
        painter.fillRect(12, 13, 1, 1, Qt::black);
        painter.fillRect(16, 4, 2, 12, Qt::black);
        painter.fillRect(15, 3, 1, 1, Qt::black);
        painter.fillRect(15, 16, 1, 1, Qt::black);
    } else {
        // Crossed out from corner to corner, with a clear rim where the stroke crosses the
        // speaker.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (int i = 1; i <= 18; ++i) {
            painter.fillRect(i - 1, i - 1, 4, 4, Qt::black);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int i = 1; i <= 18; ++i) {
            painter.fillRect(i, i, 2, 2, Qt::black);
        }
    }
    painter.end();
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
}
