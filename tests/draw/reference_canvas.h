// SPDX-License-Identifier: GPL-3.0-or-later
// The arena canvas painted the plain way, every shape with a QPainter of its own: the pictures
// the Qt canvas must match pixel for pixel, however it gets there. Given a margin, it paints on a
// picture that much larger all round and shows the inner 500 x 300: a shape cut by the edge then
// shows the pixels of the same shape painted whole and cut afterwards.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVarLengthArray>

#include "draw/canvas.h"
#include "platform/colours.h"
#include "platform/fonts.h"

class ReferenceCanvas final : public Canvas {
public:
    explicit ReferenceCanvas(int margin = 0)
        : margin_(margin), image_(500 + 2 * margin, 300 + 2 * margin, QImage::Format_RGB32) {
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
        image_.fill(toQColor(Colour::white));
    }

    // The inner 500 x 300.
    QImage image() const { return margin_ == 0 ? image_ : image_.copy(margin_, margin_, 500, 300); }

    void setPenColour(ColourValue colour) override { pen_ = toQColor(colour); }
    void setBrushColour(ColourValue colour) override { brush_ = toQColor(colour); }

    void Rectangle(int x1, int y1, int x2, int y2) override {
        if (x2 <= x1 || y2 <= y1) {
            return;
        }
        QPainter painter(&image_);
        prepare(painter);
        painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }

    void Ellipse(int x1, int y1, int x2, int y2) override {
        if (x2 <= x1 || y2 <= y1) {
            return;
        }
        QPainter painter(&image_);
        prepare(painter);
        painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }

    void Polygon(std::span<const CanvasPoint> points) override {
        if (points.empty()) {
            return;
        }
        QVarLengthArray<QPoint, 8> corners;
        for (const CanvasPoint& point : points) {
            corners.append(QPoint(point.x, point.y));
        }
        QPainter painter(&image_);
        prepare(painter);
        painter.drawPolygon(corners.constData(), static_cast<int>(corners.size()));
    }

    void textOut(int x, int y, std::string_view text, std::string_view fontName, int pointSize,
                 ColourValue textColour) override {
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const QString family =
            QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
        QPainter painter(&image_);
        painter.translate(margin_, margin_);
        painter.setFont(pointFont(family, pointSize));
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()), brush_);
        painter.setPen(toQColor(textColour));
        painter.drawText(x, y + metrics.ascent(), string);
    }

private:
    void prepare(QPainter& painter) const {
        painter.translate(margin_, margin_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(pen_);
        pen.setWidth(1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(brush_);
    }

    int margin_;
    QImage image_;
    QColor pen_ = toQColor(Colour::black);
    QColor brush_ = toQColor(Colour::white);
};
