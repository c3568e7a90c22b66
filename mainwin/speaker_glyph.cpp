// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the speaker as outlines on a transparent 20 x 20 square, scaled to the glyph's own
// device pixels and smoothed, so that its cone and its waves stay smooth curves at every zoom.
#include "mainwin/speaker_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// A sound wave: an arc two units thick whose middle is at x = `middle` on the speaker's axis and
// whose ends are at x = `endX`, `halfHeight` above and below the axis.
QPainterPath wave(double middle, double endX, double halfHeight) {
    // The circle through the middle and both ends.
    const double radius = ((middle - endX) * (middle - endX) + halfHeight * halfHeight) /
                          (2 * (middle - endX));
    const double centre = middle - radius;
    const double spread =
        std::atan2(halfHeight, endX - centre) * 180 / std::numbers::pi;
    const QRectF circle(centre - radius, 10 - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(circle, -spread);
    path.arcTo(circle, -spread, 2 * spread);
    return path;
}

}  // namespace

QIcon speakerGlyph(bool soundOn, const Zoom& zoom, double deviceRatio) {
    const int side = std::max(1, static_cast<int>(std::lround(zoom.at(20) * deviceRatio)));
    QPixmap glyph(side, side);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 20.0, side / 20.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(2, 7, 4, 6));  // the magnet
    painter.drawPolygon(QPolygonF({{6, 7}, {11, 1}, {11, 19}, {6, 13}}));  // the cone
    if (soundOn) {
        const QPen stroke(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
        painter.strokePath(wave(14, 12.5, 3.5), stroke);
        painter.strokePath(wave(17, 15.5, 6.5), stroke);
    } else {
        // Crossed out from corner to corner, with a clear rim where the stroke crosses the
        // speaker.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::black, 5.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0.5, 0.5), QPointF(19.5, 19.5));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, 2.8, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(1.5, 1.5), QPointF(18.5, 18.5));
    }
    painter.end();
    glyph.setDevicePixelRatio(deviceRatio);
    QIcon icon(glyph);
    icon.addPixmap(glyph, QIcon::Disabled);
    return icon;
}
