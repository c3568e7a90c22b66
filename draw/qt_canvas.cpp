// Painting the arena's shapes and text onto its image with QPainter.
#include "draw/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVarLengthArray>

#include "platform/colours.h"
#include "platform/fonts.h"

namespace {

// 96 dots per inch, the resolution the game's point sizes were chosen for, whatever the screen.
constexpr int dotsPerMeter = 3780;

}  // namespace

QtCanvas::QtCanvas()
    : image_(width, height, QImage::Format_RGB32),
      pen_(toQColor(Colour::black)),
      brush_(toQColor(Colour::white)) {
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    image_.fill(toQColor(Colour::white));
}

void QtCanvas::setPenColour(ColourValue colour) {
    pen_ = toQColor(colour);
}

void QtCanvas::setBrushColour(ColourValue colour) {
    brush_ = toQColor(colour);
}

void QtCanvas::preparePainter(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(pen_);
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(brush_);
}

// A one-pixel pen draws a rectangle or ellipse of width w over w + 1 columns, so the box shrinks
// by one to keep its right and bottom edges exclusive.
void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    QPainter painter(&image_);
    preparePainter(painter);
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    QPainter painter(&image_);
    preparePainter(painter);
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// The outline runs through the corner pixels themselves, as the points are inclusive.
void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
    if (points.empty()) {
        return;
    }
    // Cars have four corners: they stay on the stack.
    QVarLengthArray<QPoint, 8> corners;
    for (const CanvasPoint& point : points) {
        corners.append(QPoint(point.x, point.y));
    }
    QPainter painter(&image_);
    preparePainter(painter);
    painter.drawPolygon(corners.constData(), static_cast<int>(corners.size()));
}

// The background cell is filled by hand, from the top-left corner over the text's advance and
// the font's full height, so it does not depend on how Qt sizes an opaque text background.
void QtCanvas::textOut(int x, int y, std::string_view text, std::string_view fontName,
                       int pointSize, ColourValue textColour) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QString family =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    QPainter painter(&image_);
    painter.setFont(pointFont(family, pointSize));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), brush_);
    painter.setPen(toQColor(textColour));
    painter.drawText(x, y + metrics.ascent(), string);
}
