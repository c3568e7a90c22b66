// Painting the arena's shapes and text onto its picture: sprites copied by rows, the rest through
// one painter.
#include "draw/qt_canvas.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "draw/painter_canvas.h"
#include "platform/colours.h"

namespace {

// 96 dots per inch, the resolution the game's point sizes were chosen for, whatever the screen.
constexpr int dotsPerMeter = 3780;

// Ellipses up to this size either way are sprites: the ball, the ring and the cars' markers are.
constexpr int largestSpriteEllipse = 48;

// The drawn pixels of one row of a sprite: every shape the game draws is convex, one run a row.
struct SpriteRow {
    int first = 0;
    int count = 0;
};

// Copies `count` pixels four at a time, the last four overlapping the ones before: a car's rows
// are 9 or 17 pixels long, too short for a call to memcpy to pay.
void copyRun(QRgb* to, const QRgb* from, int count) {
    if (count < 4) {
        for (int n = 0; n < count; ++n) {
            to[n] = from[n];
        }
        return;
    }
    for (int n = 0; n + 4 < count; n += 4) {
        std::memcpy(to + n, from + n, 4 * sizeof(QRgb));
    }
    std::memcpy(to + count - 4, from + count - 4, 4 * sizeof(QRgb));
}

}  // namespace

// What a sprite is of: an ellipse of a size (a, b) in two colours, or a computer car heading
// (a, b) = (s, c) in one.
struct QtCanvas::SpriteKey {
    enum Kind : std::uint8_t { none, ellipse, car } kind = none;
    std::int16_t a = 0;
    std::int16_t b = 0;
    ColourValue pen = 0;
    ColourValue brush = 0;

    bool operator==(const SpriteKey&) const = default;
};

// A shape painted once: a box of pixels around its anchor, and the run of each row to copy.
struct QtCanvas::Sprite {
    SpriteKey key;
    bool usable = false;  // otherwise the shape goes through the painter
    int left = 0;         // the box, from the anchor, in device pixels
    int top = 0;
    int width = 0;
    std::vector<SpriteRow> rows;
    std::vector<QRgb> pixels;
};

// The sprites made so far, found by what they are of. The arena has some thirty; a shape that
// finds the table full is painted through the painter instead.
struct QtCanvas::Sprites {
    std::array<Sprite, 64> table;

    // The sprite's place, or nothing when it is not there and there is no room.
    Sprite* find(const SpriteKey& key) {
        const std::uint64_t mixed =
            (std::uint64_t{key.kind} | std::uint64_t(std::uint16_t(key.a)) << 2 |
             std::uint64_t(std::uint16_t(key.b)) << 18) ^
            (std::uint64_t{key.pen} << 34 ^ std::uint64_t{key.brush} * 0x9E3779B97F4A7C15u);
        const std::size_t start = static_cast<std::size_t>((mixed * 0xBF58476D1CE4E5B9u) >> 58);
        for (std::size_t n = 0; n < table.size(); ++n) {
            Sprite& sprite = table[(start + n) % table.size()];
            if (sprite.key == key || sprite.key.kind == SpriteKey::none) {
                return &sprite;
            }
        }
        return nullptr;
    }
};

QtCanvas::QtCanvas(int margin) : margin_(margin) {
    makePicture();
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::setDevicePixelRatio(double ratio) {
    if (ratio != scale_.ratio) {
        scale_.ratio = ratio;
        makePicture();
    }
}

void QtCanvas::makePicture() {
    painterCanvas_.reset();
    if (painter_.isActive()) {
        painter_.end();
    }
    sprites_ = std::make_unique<Sprites>();
    deviceMargin_ = scale_.at(margin_);
    const int innerWidth = scale_.at(width);
    const int innerHeight = scale_.at(height);
    picture_ = QImage(innerWidth + 2 * deviceMargin_, innerHeight + 2 * deviceMargin_,
                      QImage::Format_RGB32);
    picture_.setDotsPerMeterX(dotsPerMeter);
    picture_.setDotsPerMeterY(dotsPerMeter);
    pictureWidth_ = picture_.width();
    pictureHeight_ = picture_.height();
    stride_ = picture_.bytesPerLine() / qsizetype{sizeof(QRgb)};
    const uchar* const inside = picture_.constBits() + deviceMargin_ * picture_.bytesPerLine() +
                                deviceMargin_ * qsizetype{sizeof(QRgb)};
    inner_ = QImage(inside, innerWidth, innerHeight, picture_.bytesPerLine(),
                    QImage::Format_RGB32);
    inner_.setDotsPerMeterX(dotsPerMeter);
    inner_.setDotsPerMeterY(dotsPerMeter);
    inner_.setDevicePixelRatio(scale_.ratio);
    pixels_ = nullptr;
}

void QtCanvas::whiten() const {
    if (pixels_ == nullptr) {
        picture_.fill(toQRgb(Colour::white));
        // The picture is never shared, so its memory stays where inner_ looks.
        pixels_ = reinterpret_cast<QRgb*>(picture_.bits());
    }
}

Canvas& QtCanvas::painted() {
    whiten();
    if (!painterCanvas_) {
        painter_.begin(&picture_);
        painter_.translate(deviceMargin_, deviceMargin_);
        painterCanvas_ = std::make_unique<PainterCanvas>(painter_, scale_);
    }
    painterCanvas_->setPenColour(pen_);
    painterCanvas_->setBrushColour(brush_);
    return *painterCanvas_;
}

void QtCanvas::setPenColour(ColourValue colour) {
    pen_ = colour;
}

void QtCanvas::setBrushColour(ColourValue colour) {
    brush_ = colour;
}

// The painter fills a rectangle's rows fast, but a side a few pixels wide costs as much per row
// as the whole field's: the canvas writes the two sides itself.
void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int o = scale_.outline();
    const int left = scale_.at(x1);
    const int top = scale_.at(y1);
    const int right = scale_.at(x2);
    const int bottom = scale_.at(y2);
    if (right - left <= 2 * o || bottom - top <= 2 * o) {
        painted().Rectangle(x1, y1, x2, y2);
        return;
    }
    painted();
    const QColor pen = QColor::fromRgb(toQRgb(pen_));
    painter_.fillRect(QRect(left, top, right - left, o), pen);
    painter_.fillRect(QRect(left, top + o, right - left, bottom - top - 2 * o),
                      QColor::fromRgb(toQRgb(brush_)));
    painter_.fillRect(QRect(left, bottom - o, right - left, o), pen);
    // Each side's columns, cut by the picture's edge only beyond the margin.
    const auto columns = [&](int side) {
        return std::pair{std::max(side + deviceMargin_, 0),
                         std::min(side + o + deviceMargin_, pictureWidth_)};
    };
    const auto [leftFrom, leftTo] = columns(left);
    const auto [rightFrom, rightTo] = columns(right - o);
    const QRgb colour = toQRgb(pen_);
    const int from = std::max(top + o + deviceMargin_, 0);
    const int to = std::min(bottom - o + deviceMargin_, pictureHeight_);
    for (QRgb* row = pixels_ + from * stride_; row < pixels_ + to * stride_; row += stride_) {
        for (int x = leftFrom; x < leftTo; ++x) {
            row[x] = colour;
        }
        for (int x = rightFrom; x < rightTo; ++x) {
            row[x] = colour;
        }
    }
}

void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
    painted().Polygon(points);
}

void QtCanvas::textOut(int x, int y, std::string_view text, std::string_view fontName,
                       int pointSize, ColourValue textColour) {
    painted().textOut(x, y, text, fontName, pointSize, textColour);
}

// Paints a shape whose pixels lie within `reach` device pixels of the box (0, 0, w, h) into a
// small picture, its anchor at the box's top-left corner, and keeps the box of its pixels.
template <typename Paint>
bool QtCanvas::makeSprite(Sprite& sprite, int reach, int w, int h, const Paint& paint) const {
    QImage picture(w + 2 * reach, h + 2 * reach, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.translate(reach, reach);
        PainterCanvas canvas(painter, scale_);
        paint(canvas);
    }
    const auto drawn = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) != 0; };
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (drawn(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    sprite.left = box.left() - reach;
    sprite.top = box.top() - reach;
    sprite.width = box.width();
    sprite.rows.clear();
    sprite.pixels.clear();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        SpriteRow row;
        int x = box.left();
        for (; x <= box.right() && !drawn(x, y); ++x) {
        }
        row.first = x - box.left();
        for (; x <= box.right() && drawn(x, y); ++x) {
        }
        row.count = x - box.left() - row.first;
        for (; x <= box.right(); ++x) {
            if (drawn(x, y)) {
                return false;
            }
        }
        sprite.rows.push_back(row);
        const auto* const line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        sprite.pixels.insert(sprite.pixels.end(), line + box.left(), line + box.right() + 1);
    }
    return !sprite.rows.empty();
}

void QtCanvas::copy(const Sprite& sprite, int x, int y) {
    whiten();
    const int left = deviceMargin_ + x + sprite.left;
    const int top = deviceMargin_ + y + sprite.top;
    const int rows = static_cast<int>(sprite.rows.size());
    const QRgb* from = sprite.pixels.data();
    if (left >= 0 && top >= 0 && left + sprite.width <= pictureWidth_ &&
        top + rows <= pictureHeight_) {
        QRgb* to = pixels_ + top * stride_ + left;
        for (const SpriteRow& row : sprite.rows) {
            copyRun(to + row.first, from + row.first, row.count);
            to += stride_;
            from += sprite.width;
        }
        return;
    }
    // Only beyond the margin, where nothing is shown, does the picture's edge cut a sprite.
    for (int n = 0; n < rows; ++n, from += sprite.width) {
        const SpriteRow& row = sprite.rows[n];
        const int first = std::max(left + row.first, 0);
        const int end = std::min(left + row.first + row.count, pictureWidth_);
        if (top + n >= 0 && top + n < pictureHeight_ && first < end) {
            copyRun(pixels_ + (top + n) * stride_ + first, from + (first - left), end - first);
        }
    }
}

template <typename Paint>
const QtCanvas::Sprite* QtCanvas::spriteOf(const SpriteKey& key, int reach, int w, int h,
                                           const Paint& paint) {
    Sprite* const sprite = sprites_->find(key);
    if (sprite != nullptr && sprite->key.kind == SpriteKey::none) {
        sprite->key = key;
        sprite->usable = makeSprite(*sprite, reach, w, h, paint);
    }
    return sprite != nullptr && sprite->usable ? sprite : nullptr;
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int w = x2 - x1;
    const int h = y2 - y1;
    const Sprite* sprite = nullptr;
    if (w <= largestSpriteEllipse && h <= largestSpriteEllipse) {
        // A flat ellipse reaches a little past the ends of its box.
        const int reach = scale_.at(2 + std::max(w, h) / 2) + scale_.outline();
        sprite = spriteOf({SpriteKey::ellipse, std::int16_t(w), std::int16_t(h), pen_, brush_},
                          reach, scale_.at(w), scale_.at(h), [&](Canvas& canvas) {
                              canvas.setPenColour(pen_);
                              canvas.setBrushColour(brush_);
                              canvas.Ellipse(0, 0, w, h);
                          });
    }
    if (sprite == nullptr) {
        painted().Ellipse(x1, y1, x2, y2);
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
