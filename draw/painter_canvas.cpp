// Painting each shape and text with QPainter as the box convention of Canvas asks.
#include "draw/painter_canvas.h"

#include <QFontMetrics>
#include <QPoint>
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

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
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
    pen.setWidth(1);
    pen.setCosmetic(true);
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
    const QColor pen = QColor::fromRgb(toQRgb(pen_));
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w == 1 && h == 1) {
        return;  // QPainter draws nothing for a one-pixel box
    }
    if (w <= 2 || h <= 2) {
        painter_.fillRect(QRect(x1, y1, w, h), pen);
        return;
    }
    painter_.fillRect(QRect(x1, y1, w, 1), pen);
    painter_.fillRect(QRect(x1, y2 - 1, w, 1), pen);
    painter_.fillRect(QRect(x1, y1 + 1, 1, h - 2), pen);
    painter_.fillRect(QRect(x2 - 1, y1 + 1, 1, h - 2), pen);
    painter_.fillRect(QRect(x1 + 1, y1 + 1, w - 2, h - 2), QColor::fromRgb(toQRgb(brush_)));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 > x1 && y2 > y1) {
        prepared().drawEllipse(penBox(x1, y1, x2, y2));
    }
}

// The outline runs through the corner pixels themselves, as the points are inclusive.
void PainterCanvas::Polygon(std::span<const CanvasPoint> points) {
    if (points.empty()) {
        return;
    }
    // Cars have four corners: they stay on the stack.
    QVarLengthArray<QPoint, 8> corners;
    for (const CanvasPoint& point : points) {
        corners.append(QPoint(point.x, point.y));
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
    painter_.setFont(pointFont(family, pointSize));
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                      toQColor(brush_));
    painter_.setPen(tool(textColour).pen);
    painter_.drawText(x, y + metrics.ascent(), string);
}
