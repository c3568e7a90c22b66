// Drawing the speaker in the pause glyph's manner: black squares on a transparent 20 x 20 picture,
// filled rectangles only, so that the first frame draws it as cheaply as the pause bars.
#include "mainwin/speaker_glyph.h"

#include <QPainter>
#include <QPixmap>

QIcon speakerGlyph(bool soundOn, const Zoom& zoom, double deviceRatio) {
    // Each square's edges land on the glyph's own device pixels by the zoom's rule.
    const Zoom device{zoom.at(20) * deviceRatio / 20};
    QPixmap glyph(device.at(20), device.at(20));
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    const auto square = [&](int x, int y, int w, int h) {
        painter.fillRect(device.box({x, y, w, h}), Qt::black);
    };
    square(2, 7, 4, 6);  // the magnet
    for (int x = 6; x <= 10; ++x) {
        const int half = 3 + (x - 6) * 3 / 2;  // the cone, widening to the right
        square(x, 10 - half, 1, 2 * half);
    }
    if (soundOn) {
        // Two waves going out.
        square(13, 7, 2, 6);
        square(12, 6, 1, 1);
        square(12, 13, 1, 1);
        square(16, 4, 2, 12);
        square(15, 3, 1, 1);
        square(15, 16, 1, 1);
    } else {
        // Crossed out from corner to corner, with a clear rim where the stroke crosses the
        // speaker.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (int i = 1; i <= 18; ++i) {
            square(i - 1, i - 1, 4, 4);
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (int i = 1; i <= 18; ++i) {
            square(i, i, 2, 2);
        }
    }
    painter.end();
    glyph.setDevicePixelRatio(deviceRatio);
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
}
