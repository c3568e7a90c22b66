// The canvas of the arena picture: paints onto an image that it keeps for the window to show.
#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

#include "draw/canvas.h"
#include "draw/device_scale.h"

// The idea, in short. The canvas paints on a picture with a margin wider than any of the game's
// shapes all round, and the window shows only the inner 500 x 300: no shape is ever cut while it
// is painted, so one that the arena's edge cuts shows exactly the pixels of the whole shape, cut.
// The shapes the game draws over and over (the computer cars, the ball, the ring) are painted
// once by QPainter into small sprites, then copied into the picture row by row. Everything else
// (the field, the player's car at any angle, the banner) goes through one QPainter kept open on
// the picture, with its pens and brushes made once, so that a frame allocates nothing once each
// shape has been seen. Shapes follow the box convention of Canvas, without antialiasing, pixel
// for pixel as QPainter paints them. Text needs a QGuiApplication for its fonts; shapes do not.
//
// On a screen of several device pixels to each of the arena's, the picture has the screen's own
// resolution and every shape is drawn at it by the rule of DeviceScale. A sprite is anchored at
// its rounded corner (a car at its rounded centre) and keeps one device size wherever it lands.
class QtCanvas final : public Canvas {
public:
    static constexpr int width = 500;
    static constexpr int height = 300;
    // The ring, the largest of the game's shapes, is 40 pixels across. A shape larger than the
    // margin can still be cut by the outer edge of the picture.
    static constexpr int defaultMargin = 48;

    // The picture starts blank (white), at ratio 1, with a black pen and a white brush.
    explicit QtCanvas(int margin = defaultMargin);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // From now on the picture has `ratio` device pixels to each arena pixel. A new ratio makes the
    // picture and the sprites anew: the picture is blank until drawn again.
    void setDevicePixelRatio(double ratio);
    double devicePixelRatio() const { return scale_.ratio; }

    // The inner arena as drawn so far, for the window to show, in device pixels with its device
    // pixel ratio set: the same image, over the same memory, until the ratio changes. Copy it to
    // keep a frame.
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
    struct SpriteKey;
    struct Sprite;
    struct Sprites;

    // Makes the blank picture, its inner view and an empty table of sprites at the current scale.
    void makePicture();
    // The blank picture is whitened only when first drawn on or looked at: until then its memory
    // is never touched, and a window that shows no arena yet does not pay for it.
    void whiten() const;
    // The painter's canvas, open on the picture and set to the current pen and brush.
    Canvas& painted();
    // The sprite of the key, painted by `paint` the first time; nothing when the table is full or
    // the shape's rows are not one run each, and the shape goes through the painter.
    template <typename Paint>
    const Sprite* spriteOf(const SpriteKey& key, int reach, int w, int h, const Paint& paint);
    // Paints the shape into the sprite; false when its rows are not one run each.
    template <typename Paint>
    bool makeSprite(Sprite& sprite, int reach, int w, int h, const Paint& paint) const;
    // Copies the sprite into the picture with its anchor at device pixel (x, y) of the arena.
    void copy(const Sprite& sprite, int x, int y);

    int margin_;
    DeviceScale scale_;
    int deviceMargin_ = 0;
    mutable QImage picture_;  // the arena and its margin
    QImage inner_;            // the arena, over the picture's memory
    mutable QRgb* pixels_ = nullptr;  // the picture's pixels, once whitened
    qsizetype stride_ = 0;            // pixels from one row of the picture to the next
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    ColourValue pen_ = Colour::black;
    ColourValue brush_ = Colour::white;
    QPainter painter_;
    std::unique_ptr<Canvas> painterCanvas_;
    std::unique_ptr<Sprites> sprites_;
};
