// The canvas of the arena picture: paints with QPainter onto a 500 x 300 image that it keeps.
#pragma once

#include <QColor>
#include <QImage>

#include "draw/canvas.h"

class QPainter;

// Shapes follow the box convention of Canvas pixel for pixel, without antialiasing. Text needs
// a QGuiApplication for its fonts; shapes do not.
class QtCanvas final : public Canvas {
public:
    static constexpr int width = 500;
    static constexpr int height = 300;

    // The picture starts blank (white), with a black pen and a white brush.
    QtCanvas();
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // The picture as drawn so far, for the window to show. It is the same image for the whole
    // life of the canvas.
    const QImage& image() const { return image_; }

    void setPenColour(ColourValue colour) override;
    void setBrushColour(ColourValue colour) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void textOut(int x, int y, std::string_view text, std::string_view fontName, int pointSize,
                 ColourValue textColour) override;

private:
    // A painter on the image with the current pen and brush, aliased.
    void preparePainter(QPainter& painter) const;

    QImage image_;
    QColor pen_;
    QColor brush_;
};
