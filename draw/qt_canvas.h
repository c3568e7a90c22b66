// The canvas of the arena picture: paints onto an image that it keeps for the window to show.
#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

#include "draw/canvas.h"

// The idea, in short. The canvas paints on a picture with a margin wider than any of the game's
// shapes all round, and the window shows only the inner 500 x 300: no shape is ever cut while it
// is painted, so one that the arena's edge cuts shows exactly the pixels of the whole shape, cut.
// The shapes the game draws over and over (the computer cars, the ball, the ring) are painted
// once by QPainter into small sprites, then copied into the picture row by row. Everything else
// (the field, the player's car at any angle, the banner) goes through one QPainter kept open on
// the picture, with its pens and brushes made once, so that a frame allocates nothing once each
// shape has been seen. Shapes follow the box convention of Canvas, without antialiasing, pixel
// for pixel as QPainter paints them. Text needs a QGuiApplication for its fonts; shapes do not.
class QtCanvas final : public Canvas {
public:
    static constexpr int width = 500;
    static constexpr int height = 300;
    // The ring, the largest of the game's shapes, is 40 pixels across. A shape larger than the
    // margin can still be cut by the outer edge of the picture.
    static constexpr int margin = 48;

    // The picture starts blank (white), with a black pen and a white brush.
    QtCanvas();
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // The inner 500 x 300 as drawn so far, for the window to show: the same image, over the same
    // memory, for the whole life of the canvas. Copy it to keep a frame.
    const QImage& image() const {
        whiten();
        return inner_;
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
    struct Sprite;
    struct Sprites;
    struct Tools;

    // The blank picture is whitened only when first drawn on or looked at: until then its memory
    // is never touched, and a window that shows no arena yet does not pay for it.
    void whiten() const;
    // The painter, open on the picture and set to the current pen and brush.
    QPainter& painter();
    // Copies the sprite into the picture with its anchor at (x, y), in arena pixels.
    void copy(const Sprite& sprite, int x, int y);

    mutable QImage picture_;  // the arena and its margin
    QImage inner_;            // the arena, over the picture's memory
    mutable bool white_ = false;
    ColourValue pen_ = Colour::black;
    ColourValue brush_ = Colour::white;
    QPainter painter_;
    std::unique_ptr<Tools> tools_;
    std::unique_ptr<Sprites> sprites_;
};
