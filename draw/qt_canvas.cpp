// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the arena's shapes and text onto its picture: the field put back under what moved,
// sprites copied by rows, the rest through one painter.
#include "draw/qt_canvas.h"

#include <QRect>

#include <algorithm>
#include <cstdint>

#include "draw/painter_canvas.h"
#include "platform/colours.h"

namespace {

// Ellipses up to this size either way are sprites: the ball, the ring and the cars' markers are.
constexpr int largestSpriteEllipse = 48;

}  // namespace

QtCanvas::QtCanvas(int margin) : margin_(margin) {
    dropPicture();
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::setDevicePixelRatio(double ratio) {
    if (ratio != scale_.ratio) {
        scale_.ratio = ratio;
        dropPicture();
    }
}

void QtCanvas::dropPicture() {
    painterCanvas_.reset();
    if (painter_.isActive()) {
        painter_.end();
    }
    sprites_.clear();
    deviceMargin_ = scale_.at(margin_);
    const QSize arena(scale_.at(width), scale_.at(height));
    picture_.reset();
    field_.reset();
    onField_.reset(arena, scale_.ratio);
    changed_.reset(arena, scale_.ratio);
    changed_.addWhole();
}

// A new picture's memory costs its first touch, a few milliseconds: made when first needed, it
// is never filled for nothing, neither before the window's first frame nor at a scale that the
// window's screen replaces at once.
MarginPicture& QtCanvas::picture() const {
    if (!picture_) {
        picture_.emplace(QSize(scale_.at(width), scale_.at(height)), deviceMargin_, scale_.ratio);
    }
    return *picture_;
}

Canvas& QtCanvas::painted() {
    if (!painterCanvas_) {
        painter_.begin(&picture().whole());
        painter_.translate(deviceMargin_, deviceMargin_);
        painterCanvas_ = std::make_unique<PainterCanvas>(painter_, scale_);
    }
    painterCanvas_->setPenColour(pen_);
    painterCanvas_->setBrushColour(brush_);
    return *painterCanvas_;
}

void QtCanvas::drewIn(QRect box) {
    onField_.add(box);
    changed_.add(box);
}

void QtCanvas::drewAnywhere() {
    onField_.addWhole();
    changed_.addWhole();
}

void QtCanvas::setPenColour(ColourValue colour) {
    pen_ = colour;
}

void QtCanvas::setBrushColour(ColourValue colour) {
    brush_ = colour;
}

void QtCanvas::fill(const Field& field) {
    const QRect box = field.box.translated(deviceMargin_, deviceMargin_);
    const QRgb pen = toQRgb(field.pen);
    const QRgb brush = toQRgb(field.brush);
    const int o = scale_.outline();
    if (field_ == field && !onField_.isWhole()) {
        for (const QRect& drawn : onField_.boxes()) {
            picture().fillRectangle(box, drawn.translated(deviceMargin_, deviceMargin_), o, pen,
                                    brush);
            changed_.add(drawn);
        }
    } else {
        picture().fillRectangle(box, box, o, pen, brush);
        changed_.addWhole();
    }
    field_ = field;
    onField_.clear();
}

// A rectangle is filled by rows; one too small for an outline and an inside goes through the
// painter, which draws it as one colour.
void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int o = scale_.outline();
    const QRect box(QPoint(scale_.at(x1), scale_.at(y1)),
                    QPoint(scale_.at(x2) - 1, scale_.at(y2) - 1));
    if (box.width() <= 2 * o || box.height() <= 2 * o) {
        painted().Rectangle(x1, y1, x2, y2);
        drewIn(box);
        return;
    }
    const QRect arena(0, 0, scale_.at(width), scale_.at(height));
    if (box.contains(arena)) {
        fill({box, pen_, brush_});
        return;
    }
    const QRect inPicture = box.translated(deviceMargin_, deviceMargin_);
    picture().fillRectangle(inPicture, inPicture, o, toQRgb(pen_), toQRgb(brush_));
    drewIn(box);
}

// The box of the polygon's corners, and past it as far as a wide outline's mitred corners reach.
void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
    if (points.empty()) {
        return;
    }
    painted().Polygon(points);
    QRect box;
    for (const CanvasPoint& point : points) {
        box |= QRect(scale_.at(point.x), scale_.at(point.y), 1, 1);
    }
    const int reach = 2 * scale_.outline() + 1;
    drewIn(box.adjusted(-reach, -reach, reach, reach));
}

void QtCanvas::textOut(int x, int y, std::string_view text, std::string_view fontName,
                       int pointSize, ColourValue textColour) {
    painted().textOut(x, y, text, fontName, pointSize, textColour);
    drewAnywhere();
}

template <typename Paint>
const Sprite* QtCanvas::spriteOf(const SpriteKey& key, int reach, int w, int h,
                                 const Paint& paint) {
    return sprites_.find(key, [&] {
        // Painted into a small picture with room of `reach` device pixels round the box
        // (0, 0, w, h), its anchor at the box's top-left corner.
        QImage picture(w + 2 * reach, h + 2 * reach, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.translate(reach, reach);
            PainterCanvas canvas(painter, scale_);
            paint(canvas);
        }
        return Sprite::of(picture, QPoint(reach, reach));
    });
}

void QtCanvas::copy(const Sprite& sprite, int x, int y) {
    MarginPicture& into = picture();
    sprite.copyTo(into.pixels(), into.stride(), into.size(), deviceMargin_ + x, deviceMargin_ + y);
    drewIn(sprite.box(x, y));
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int w = x2 - x1;
    const int h = y2 - y1;
    // A flat ellipse reaches a little past the ends of its box.
    const int reach = scale_.at(2 + std::max(w, h) / 2) + scale_.outline();
    const Sprite* sprite = nullptr;
    if (w <= largestSpriteEllipse && h <= largestSpriteEllipse) {
        sprite = spriteOf({SpriteKey::ellipse, std::int16_t(w), std::int16_t(h), pen_, brush_},
                          reach, scale_.at(w), scale_.at(h), [&](Canvas& canvas) {
                              canvas.setPenColour(pen_);
                              canvas.setBrushColour(brush_);
                              canvas.Ellipse(0, 0, w, h);
                          });
    }
    if (sprite == nullptr) {
        painted().Ellipse(x1, y1, x2, y2);
        drewIn(QRect(QPoint(scale_.at(x1), scale_.at(y1)),
                     QPoint(scale_.at(x2) - 1, scale_.at(y2) - 1))
                   .adjusted(-reach, -reach, reach, reach));
        return;
    }
    copy(*sprite, scale_.at(x1), scale_.at(y1));
}

// A car's sprite is anchored at its centre.
void QtCanvas::uprightCar(int x, int y, int s, int c, ColourValue colour) {
    const Sprite* const sprite =
        spriteOf({SpriteKey::car, std::int16_t(s), std::int16_t(c), colour, 0},
                 scale_.at(12) + scale_.outline(), 0, 0,
                 [&](Canvas& canvas) { canvas.uprightCar(0, 0, s, c, colour); });
    if (sprite == nullptr) {
        Canvas::uprightCar(x, y, s, c, colour);
        return;
    }
    copy(*sprite, scale_.at(x), scale_.at(y));
    pen_ = Colour::white - colour;
    brush_ = pen_;
}
