// The canvas of the arena picture: paints onto a 500 x 300 image that it keeps.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <array>
#include <cstdint>
#include <memory>

#include "draw/canvas.h"
#include "draw/shape_stamps.h"

// Shapes follow the box convention of Canvas pixel for pixel, without antialiasing, exactly as
// QPainter paints them. Most are written straight into the image's rows from stamps QPainter made
// once; shapes a stamp cannot stand for are painted through QPainter on a scratch picture, so no
// shape allocates once each has been seen. Text needs a QGuiApplication for its fonts; shapes do
// not.
class QtCanvas final : public Canvas {
public:
    static constexpr int width = 500;
    static constexpr int height = 300;

    // The picture starts blank (white), with a black pen and a white brush.
    QtCanvas();
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // The picture as drawn so far, for the window to show. It is the same image for the whole
    // life of the canvas.
    const QImage& image() const {
        whiten();
        return image_;
    }

    void setPenColour(ColourValue colour) override;
    void setBrushColour(ColourValue colour) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void uprightCar(int x, int y, int s, int c, ColourValue colour) override;
    void textOut(int x, int y, std::string_view text, std::string_view fontName, int pointSize,
                 ColourValue textColour) override;

private:
    // The blank picture is whitened only when first drawn on or looked at: until then its memory
    // is never touched, and a window that shows no arena yet does not pay for it.
    void whiten() const;

    // Writes the stamp's runs with the current pen and brush, its anchor at (x, y), cut at the
    // picture's edges; with penOnly, only the outline's.
    void stampAt(const ShapeStamp& stamp, int x, int y, bool penOnly = false);
    // Writes the stamp's pixels in one colour, its anchor at (x, y); nothing may cut it.
    static void fillCover(const ShapeStamp& stamp, uchar* pixels, qsizetype stride, int x, int y,
                          QRgb colour);
    // Shapes are painted by a callable taking a QPainter and an anchor; templates, so that
    // passing one allocates nothing.
    // Stamps a shape of the given kind and size whose pixels lie within `reach` of `bounds`, its
    // anchor at `anchor`; `paint` paints it at an anchor, for learning it.
    template <typename Paint>
    void stampShape(std::uint64_t shape, const QRect& bounds, int reach, QPoint anchor,
                    const Paint& paint, bool penOnly = false);
    // Paints the shape as QPainter would on the picture itself, through the scratch picture,
    // over the pixels of `bounds` (cut to the picture).
    template <typename Paint>
    void paintThroughScratch(const QRect& bounds, const Paint& paint);
    // The scratch picture, cleared within `area` and painted on by `paint`.
    template <typename Paint>
    QImage& marks(const QRect& area, const Paint& paint);

    mutable QImage image_;
    mutable bool white_ = false;
    QRgb pen_;
    QRgb brush_;
    ShapeStamps stamps_;
    // The stamps the last two shapes were written from, the older first.
    std::array<const ShapeStamp*, 2> lastStamps_{};
    // The stamps of a car's body and marker where no edge cuts them, for each of the four
    // headings, once a car has been drawn that way.
    struct CarStamps {
        const ShapeStamp* body = nullptr;
        const ShapeStamp* marker = nullptr;
    };
    std::array<CarStamps, 4> carStamps_{};

    // The scratch picture has the picture's size, so QPainter cuts shapes at the same edges.
    // Made the first time a shape needs it.
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
};
