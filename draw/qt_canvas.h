// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas of the arena picture: paints onto a picture that it keeps for the window to show.
#pragma once

#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

#include "draw/canvas.h"
#include "draw/changed_area.h"
#include "draw/margin_picture.h"
#include "draw/sprite_table.h"
#include "scale/device_scale.h"

// The idea, in short. The canvas paints on a picture with a margin wider than any of the game's
// shapes all round (MarginPicture), so no shape is ever cut while it is painted. The shapes the
// game draws over and over (the computer cars, the ball, the ring) are painted once by QPainter
// into sprites (SpriteTable), then copied into the picture row by row. The field and the other
// rectangles are filled by rows; the player's car at any angle and the banner go through one
// QPainter kept open on the picture. Shapes follow the box convention of Canvas, without
// antialiasing, pixel for pixel as QPainter paints them. Text needs a QGuiApplication for its
// fonts; shapes do not.
//
// Each frame paints everything, back to front, but only what moved costs: a field like the last
// one is not filled again but put back under the shapes drawn on it since, which are then drawn
// anew. What that touched is gathered in changed(), for the window to show. Anything drawn that is
// not a shape with a known box (text) has the next field filled whole.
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

    // The arena as drawn so far, in device pixels with its device pixel ratio set; see
    // MarginPicture for how long it lasts.
    const QImage& image() const { return picture().arena(); }
    // The device pixels of image() that changed since it was last cleared.
    ChangedArea& changed() { return changed_; }

    void setPenColour(ColourValue colour) override;
    void setBrushColour(ColourValue colour) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void uprightCar(int x, int y, int s, int c, ColourValue colour) override;
    void textOut(int x, int y, std::string_view text, std::string_view fontName, int pointSize,
                 ColourValue textColour) override;

private:
    // A rectangle that covers the whole arena, and so hides all that was drawn before it.
    struct Field {
        QRect box;  // in device pixels of the arena
        ColourValue pen = 0;
        ColourValue brush = 0;
        bool operator==(const Field&) const = default;
    };

    // Forgets the picture and the sprites: the next drawing makes them at the current scale.
    void dropPicture();
    // The picture, made blank at the current scale if there is none.
    MarginPicture& picture() const;
    // The painter's canvas, open on the picture and set to the current pen and brush.
    Canvas& painted();
    // Paints the field, or puts it back where shapes were drawn on it since it was last painted.
    void fill(const Field& field);
    // Something was drawn within `box` (device pixels of the arena), or where it is not known.
    void drewIn(QRect box);
    void drewAnywhere();
    // The sprite of the key, painted by `paint` the first time; nothing when it cannot be one,
    // and the shape goes through the painter.
    template <typename Paint>
    const Sprite* spriteOf(const SpriteKey& key, int reach, int w, int h, const Paint& paint);
    // Copies the sprite into the picture with its anchor at device pixel (x, y) of the arena.
    void copy(const Sprite& sprite, int x, int y);

    int margin_;
    DeviceScale scale_;
    int deviceMargin_ = 0;
    mutable std::optional<MarginPicture> picture_;  // made by picture()
    ColourValue pen_ = Colour::black;
    ColourValue brush_ = Colour::white;
    QPainter painter_;
    std::unique_ptr<Canvas> painterCanvas_;
    SpriteTable sprites_;

    // The last field painted, and the boxes of what was drawn on it since; none while the next
    // field must be filled whole.
    std::optional<Field> field_;
    ChangedArea onField_;
    ChangedArea changed_;
};
