// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the speaker as outlines on a transparent 20 x 20 square, scaled to the glyph's own
// device pixels and smoothed, so that its cone and its waves stay smooth curves at every zoom.
#include "mainwin/speaker_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// A sound wave: a band two units thick along the arc of a circle whose middle is at x = `middle`
// on the speaker's axis and whose ends are at x = `endX`, `halfHeight` above and below the axis.
// Each side of the band is the usual cubic curve for an arc, which keeps within a hundredth of a
// unit of the circle. It is worked out from the arc's ends alone, with no sines or cosines: the
// maths library's tables for those (which QPainterPath::arcTo reads) would add a third of a
// megabyte to the window's memory at its first frame.
QPainterPath wave(double middle, double endX, double halfHeight) {
    // The circle through the middle and both ends.
    const double depth = middle - endX;
    const double radius = (depth * depth + halfHeight * halfHeight) / (2 * depth);
    const double centre = middle - radius;
    // The cosine and sine of the half angle the arc spans, and the cubic's handle for a unit
    // circle: 4/3 tan(quarter of the angle), that is 4/3 sin / (1 + cos) of the half angle.
    const double cos = (endX - centre) / radius;
    const double sin = halfHeight / radius;
    const double handle = 4.0 / 3.0 * sin / (1 + cos);
    // The arc at `r` from the circle's centre, from its end on the `side` of the axis (-1 above,
    // 1 below) to its other end.
    const auto arcTo = [&](QPainterPath& path, double r, double side) {
        const double controlX = centre + r * (cos + handle * sin);
        const double controlY = r * (sin - handle * cos);
        path.cubicTo(controlX, 10 + side * controlY, controlX, 10 - side * controlY,
                     centre + r * cos, 10 - side * r * sin);
    };
    QPainterPath band;
    band.moveTo(centre + (radius + 1) * cos, 10 - (radius + 1) * sin);
    arcTo(band, radius + 1, -1);
    band.lineTo(centre + (radius - 1) * cos, 10 + (radius - 1) * sin);
    arcTo(band, radius - 1, 1);
    band.closeSubpath();
    return band;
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
        painter.drawPath(wave(14, 12.5, 3.5));
        painter.drawPath(wave(17, 15.5, 6.5));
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
