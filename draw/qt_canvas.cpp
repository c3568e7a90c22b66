// Painting the arena's shapes and text onto its picture: sprites copied by rows, the rest through
// one painter.
#include "draw/qt_canvas.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "draw/car_shape.h"
#include "draw/painter_canvas.h"
#include "platform/colours.h"

namespace {

// 96 dots per inch, the resolution the game's point sizes were chosen for, whatever the screen.
constexpr int dotsPerMeter = 3780;

// Ellipses up to this size either way are sprites: the ball, the ring and the cars' markers are.
constexpr int largestSpriteEllipse = 48;

// What a sprite is of: an ellipse of a size (a, b) in two colours, or a computer car heading
// (a, b) = (s, c) in one.
struct SpriteKey {
    enum Kind : std::uint8_t { none, ellipse, car } kind = none;
    std::int16_t a = 0;
    std::int16_t b = 0;
    ColourValue pen = 0;
    ColourValue brush = 0;

    bool operator==(const SpriteKey&) const = default;
};

// `count` pixels of a sprite's row `dy`, from column `x0`, both counted from its anchor.
struct SpriteRun {
    int dy = 0;
    int x0 = 0;
    int count = 0;
    std::size_t first = 0;  // where its pixels start among the sprite's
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

// Paints a shape whose pixels lie within `reach` of the box (0, 0, w, h) into a small picture,
// its anchor at the box's top-left corner, and reads its runs off it.
template <typename Paint>
void makeSprite(std::vector<SpriteRun>& runs, std::vector<QRgb>& pixels, QRect& extent, int reach,
                int w, int h, const Paint& paint) {
    QImage picture(w + 2 * reach, h + 2 * reach, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.translate(reach, reach);
        PainterCanvas canvas(painter);
        paint(canvas);
    }
    runs.clear();
    pixels.clear();
    extent = QRect();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* const line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            SpriteRun run{y - reach, x - reach, 0, pixels.size()};
            for (; x < picture.width() && qAlpha(line[x]) != 0; ++x) {
                pixels.push_back(line[x]);
                ++run.count;
            }
            runs.push_back(run);
            extent |= QRect(run.x0, run.dy, run.count, 1);
        }
    }
}

}  // namespace

// A shape painted once: its pixels, row by row.
struct QtCanvas::Sprite {
    SpriteKey key;
    std::vector<SpriteRun> runs;
    std::vector<QRgb> pixels;
    QRect extent;  // around the anchor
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

// The painter's canvas, made when the picture is first drawn on.
struct QtCanvas::Tools {
    explicit Tools(QPainter& painter) : painted(painter) {}
    PainterCanvas painted;
};

QtCanvas::QtCanvas()
    : picture_(width + 2 * margin, height + 2 * margin, QImage::Format_RGB32),
      sprites_(std::make_unique<Sprites>()) {
    picture_.setDotsPerMeterX(dotsPerMeter);
    picture_.setDotsPerMeterY(dotsPerMeter);
    const uchar* const inside =
        picture_.constBits() + margin * picture_.bytesPerLine() + margin * sizeof(QRgb);
    inner_ = QImage(inside, width, height, picture_.bytesPerLine(), QImage::Format_RGB32);
    inner_.setDotsPerMeterX(dotsPerMeter);
    inner_.setDotsPerMeterY(dotsPerMeter);
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::whiten() const {
    if (!white_) {
        white_ = true;
        picture_.fill(toQRgb(Colour::white));
    }
}

QPainter& QtCanvas::painter() {
    whiten();
    if (!tools_) {
        painter_.begin(&picture_);
        painter_.translate(margin, margin);
        tools_ = std::make_unique<Tools>(painter_);
    }
    tools_->painted.setPenColour(pen_);
    tools_->painted.setBrushColour(brush_);
    return painter_;
}

void QtCanvas::setPenColour(ColourValue colour) {
    pen_ = colour;
}

void QtCanvas::setBrushColour(ColourValue colour) {
    brush_ = colour;
}

// The painter fills a rectangle's rows fast, but a side one pixel wide costs as much per row as
// the whole field's: the canvas writes the two sides itself.
void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 - x1 <= 2 || y2 - y1 <= 2) {
        painter();
        tools_->painted.Rectangle(x1, y1, x2, y2);
        return;
    }
    const QColor pen = QColor::fromRgb(toQRgb(pen_));
    QPainter& painting = painter();
    painting.fillRect(QRect(x1, y1, x2 - x1, 1), pen);
    painting.fillRect(QRect(x1, y1 + 1, x2 - x1, y2 - y1 - 2), QColor::fromRgb(toQRgb(brush_)));
    painting.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), pen);
    uchar* const pixels = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    const int top = std::max(y1 + 1 + margin, 0);
    const int bottom = std::min(y2 - 1 + margin, picture_.height());
    for (const int x : {x1 + margin, x2 - 1 + margin}) {
        if (x < 0 || x >= picture_.width()) {
            continue;
        }
        for (int y = top; y < bottom; ++y) {
            reinterpret_cast<QRgb*>(pixels + y * stride)[x] = toQRgb(pen_);
        }
    }
}

void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
    painter();
    tools_->painted.Polygon(points);
}

void QtCanvas::textOut(int x, int y, std::string_view text, std::string_view fontName,
                       int pointSize, ColourValue textColour) {
    painter();
    tools_->painted.textOut(x, y, text, fontName, pointSize, textColour);
}

void QtCanvas::copy(const Sprite& sprite, int x, int y) {
    whiten();
    // bits() rather than constBits(): should anyone share the picture, it is copied first.
    uchar* const pixels = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    const int left = x + margin;
    const int top = y + margin;
    const QRect place = sprite.extent.translated(left, top);
    if (picture_.rect().contains(place)) {
        for (const SpriteRun& run : sprite.runs) {
            copyRun(reinterpret_cast<QRgb*>(pixels + (top + run.dy) * stride) + left + run.x0,
                    sprite.pixels.data() + run.first, run.count);
        }
        return;
    }
    // Only beyond the margin, where nothing is shown, does the picture's edge cut a sprite.
    for (const SpriteRun& run : sprite.runs) {
        const int row = top + run.dy;
        const int from = std::max(left + run.x0, 0);
        const int to = std::min(left + run.x0 + run.count, picture_.width());
        if (row >= 0 && row < picture_.height() && from < to) {
            copyRun(reinterpret_cast<QRgb*>(pixels + row * stride) + from,
                    sprite.pixels.data() + run.first + (from - left - run.x0), to - from);
        }
    }
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int w = x2 - x1;
    const int h = y2 - y1;
    Sprite* const sprite =
        w <= largestSpriteEllipse && h <= largestSpriteEllipse
            ? sprites_->find({SpriteKey::ellipse, std::int16_t(w), std::int16_t(h), pen_, brush_})
            : nullptr;
    if (sprite == nullptr) {
        painter();
        tools_->painted.Ellipse(x1, y1, x2, y2);
        return;
    }
    if (sprite->key.kind == SpriteKey::none) {
        sprite->key = {SpriteKey::ellipse, std::int16_t(w), std::int16_t(h), pen_, brush_};
        // A flat ellipse reaches a little past the ends of its box.
        makeSprite(sprite->runs, sprite->pixels, sprite->extent, 2 + std::max(w, h) / 2, w, h,
                   [&](Canvas& canvas) {
                       canvas.setPenColour(pen_);
                       canvas.setBrushColour(brush_);
                       canvas.Ellipse(0, 0, w, h);
                   });
    }
    copy(*sprite, x1, y1);
}

// A car's sprite is anchored at its centre.
void QtCanvas::uprightCar(int x, int y, int s, int c, ColourValue colour) {
    Sprite* const sprite = sprites_->find({SpriteKey::car, std::int16_t(s), std::int16_t(c), colour, 0});
    if (sprite == nullptr) {
        Canvas::uprightCar(x, y, s, c, colour);
        return;
    }
    if (sprite->key.kind == SpriteKey::none) {
        sprite->key = {SpriteKey::car, std::int16_t(s), std::int16_t(c), colour, 0};
        makeSprite(sprite->runs, sprite->pixels, sprite->extent, 12, 0, 0, [&](Canvas& canvas) {
            canvas.uprightCar(0, 0, s, c, colour);
        });
    }
    copy(*sprite, x, y);
    pen_ = Colour::white - colour;
    brush_ = pen_;
}
