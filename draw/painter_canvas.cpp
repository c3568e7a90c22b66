// SPDX-License-Identifier: GPL-3.0-or-later
// Painting each shape and text with QPainter as the box convention of Canvas asks.
#include "draw/painter_canvas.h"

#include <QFontMetrics>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVarLengthArray>

#include "platform/colours.h"
#include "platform/fonts.h"

namespace {

// A one-pixel pen draws a rectangle or ellipse of width w over w + 1 columns, so the box shrinks
// by one to keep its right and bottom edges exclusive.
QRect penBox(int x1, int y1, int x2, int y2) {
    return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, DeviceScale scale)
    : painter_(painter), scale_(scale), outline_(scale.outline()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

const PainterCanvas::Tool& PainterCanvas::tool(ColourValue colour) {
    for (std::size_t n = 0; n < toolCount_; ++n) {
        if (tools_[n].colour == colour) {
            return tools_[n];
        }
    }
    Tool& made = toolCount_ < tools_.size() ? tools_[toolCount_++] : spare_;
    QPen pen(toQColor(colour));
    pen.setWidth(outline_);
    // A one-pixel pen is the arena's own; a wider one keeps its corners square.
    if (outline_ == 1) {
        pen.setCosmetic(true);
    } else {
        pen.setJoinStyle(Qt::MiterJoin);
    }
    made = Tool{colour, pen, QBrush(toQColor(colour))};
    return made;
}

QPainter& PainterCanvas::prepared() {
    painter_.setPen(tool(pen_).pen);
    painter_.setBrush(tool(brush_).brush);
    return painter_;
}

// As fills, the pixels drawRect lays down with a one-pixel pen, as fast as the painter fills: the
// outline's four sides in the pen colour, the inside in the brush colour.
void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int o = outline_;
    const QColor pen = QColor::fromRgb(toQRgb(pen_));
    x1 = scale_.at(x1), y1 = scale_.at(y1), x2 = scale_.at(x2), y2 = scale_.at(y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w == 1 && h == 1) {
        return;  // QPainter draws nothing for a one-pixel box
    }
    if (w <= 2 * o || h <= 2 * o) {
        painter_.fillRect(QRect(x1, y1, w, h), pen);
        return;
    }
    painter_.fillRect(QRect(x1, y1, w, o), pen);
    painter_.fillRect(QRect(x1, y2 - o, w, o), pen);
    painter_.fillRect(QRect(x1, y1 + o, o, h - 2 * o), pen);
    painter_.fillRect(QRect(x2 - o, y1 + o, o, h - 2 * o), pen);
    painter_.fillRect(QRect(x1 + o, y1 + o, w - 2 * o, h - 2 * o),
                      QColor::fromRgb(toQRgb(brush_)));
}

// A wider outline is the ring between the ellipse of the box and the one inset by its width.
void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    x1 = scale_.at(x1), y1 = scale_.at(y1), x2 = scale_.at(x2), y2 = scale_.at(y2);
    const int o = outline_;
    if (o == 1) {
        prepared().drawEllipse(penBox(x1, y1, x2, y2));
        return;
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(tool(pen_).brush);
    painter_.drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
    if (x2 - x1 > 2 * o && y2 - y1 > 2 * o) {
        painter_.setBrush(tool(brush_).brush);
        painter_.drawEllipse(QRect(x1 + o, y1 + o, x2 - x1 - 2 * o, y2 - y1 - 2 * o));
    }
}

// The outline runs through the corner pixels themselves, as the points are inclusive: a wider pen
// is moved by half its width, so that it covers the corner's pixels to the right and below.
void PainterCanvas::Polygon(std::span<const CanvasPoint> points) {
    if (points.empty()) {
        return;
    }
    // Cars have four corners: they stay on the stack.
    if (outline_ == 1) {
        QVarLengthArray<QPoint, 8> corners;
        for (const CanvasPoint& point : points) {
            corners.append(QPoint(scale_.at(point.x), scale_.at(point.y)));
        }
        prepared().drawPolygon(corners.constData(), static_cast<int>(corners.size()));
        return;
    }
    const double half = outline_ / 2.0;
    QVarLengthArray<QPointF, 8> corners;
    for (const CanvasPoint& point : points) {
        corners.append(QPointF(scale_.at(point.x) + half, scale_.at(point.y) + half));
    }
    prepared().drawPolygon(corners.constData(), static_cast<int>(corners.size()));
}

// The background cell is filled by hand, from the top-left corner over the text's advance and
// the font's full height, so it does not depend on how Qt sizes an opaque text background.
void PainterCanvas::textOut(int x, int y, std::string_view text, std::string_view fontName,
                            int pointSize, ColourValue textColour) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QString family =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    QFont font = pointFont(family, pointSize);
    if (scale_.ratio != 1) {
        font.setPointSizeF(pointSize * scale_.ratio);
    }
    painter_.setFont(font);
    x = scale_.at(x), y = scale_.at(y);
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                      toQColor(brush_));
    painter_.setPen(tool(textColour).pen);
    painter_.drawText(x, y + metrics.ascent(), string);
}
