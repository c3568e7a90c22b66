// Painting the arena's shapes and text onto its image, pixel for pixel as QPainter paints them.
#include "draw/qt_canvas.h"

#include <QFontMetrics>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/colours.h"
#include "platform/fonts.h"

namespace {

// 96 dots per inch, the resolution the game's point sizes were chosen for, whatever the screen.
constexpr int dotsPerMeter = 3780;

// Stamp keys: the kind in the low two bits, then the shape's size or corner offsets.
enum StampKind : std::uint64_t { rectangleStamp = 1, ellipseStamp = 2, polygonStamp = 3 };

// Boxes up to this size, and four-cornered polygons whose corners lie this close to the first,
// are stamped. The arena's shapes all are.
constexpr int largestStampedBox = 1024;
constexpr int farthestStampedCorner = 31;

// A shape this close to an edge of the picture counts as cut by it: QPainter cuts a little
// outside the picture's edges too.
constexpr int cutMargin = 3;

// How far outside its box QPainter may paint an ellipse: a flat one overshoots its ends.
int ellipseReach(int w, int h) {
    return cutMargin + std::max(w, h) / 2;
}

// Where an edge of the picture cuts a shape along one axis, given the shape's first and last
// pixel and its anchor there: 0 when no edge does, otherwise which edge and the anchor's
// distance from it. A shape moved along an axis no edge cuts keeps its pixels.
std::uint64_t cutAlong(int anchor, int first, int last, int size) {
    if (first < cutMargin) {
        return (std::uint64_t{1} << 16) | static_cast<std::uint16_t>(anchor);
    }
    if (last >= size - cutMargin) {
        return (std::uint64_t{2} << 16) | static_cast<std::uint16_t>(anchor - size);
    }
    return 0;
}

// The box's QRect: a one-pixel pen draws a rectangle or ellipse of width w over w + 1 columns,
// so the box shrinks by one to keep its right and bottom edges exclusive.
QRect penBox(QPoint topLeft, int w, int h) {
    return QRect(topLeft.x(), topLeft.y(), w - 1, h - 1);
}

}  // namespace

// A picture the canvas's size with a painter kept open on it in the mark colours.
struct QtCanvas::Scratch {
    QImage picture{width, height, QImage::Format_RGB32};
    QPainter painter{&picture};

    Scratch() { setUpMarkPainter(painter); }
};

QtCanvas::QtCanvas()
    : image_(width, height, QImage::Format_RGB32),
      pen_(toQRgb(Colour::black)),
      brush_(toQRgb(Colour::white)) {
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
}

void QtCanvas::whiten() const {
    if (!white_) {
        white_ = true;
        image_.fill(toQRgb(Colour::white));
    }
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::setPenColour(ColourValue colour) {
    pen_ = toQRgb(colour);
}

void QtCanvas::setBrushColour(ColourValue colour) {
    brush_ = toQRgb(colour);
}

namespace {

// Four pixels at a time; a run of four or more ends with four that may overlap the ones before.
// Cars' rows are 9 pixels wide, so this beats a general fill.
using FourPixels = QRgb __attribute__((vector_size(16)));

void fillRun(QRgb* line, int from, int to, QRgb colour) {
    const int count = to - from;
    QRgb* const start = line + from;
    if (count < 4) {
        for (int i = 0; i < count; ++i) {
            start[i] = colour;
        }
        return;
    }
    const FourPixels four = {colour, colour, colour, colour};
    for (int i = 0; i + 4 < count; i += 4) {
        std::memcpy(start + i, &four, sizeof four);
    }
    std::memcpy(start + count - 4, &four, sizeof four);
}

}  // namespace

void QtCanvas::stampAt(const ShapeStamp& stamp, int x, int y, bool penOnly) {
    // bits() rather than constBits(): should anyone share the image, it is copied first.
    uchar* const pixels = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const bool oneColour = pen_ == brush_ && !penOnly;
    const std::vector<StampRun>& runs = oneColour ? stamp.cover : stamp.runs;
    const QRect& e = stamp.extent;
    const bool inside = x + e.left() >= 0 && x + e.right() < width && y + e.top() >= 0 &&
                        y + e.bottom() < height;
    if (inside && oneColour) {
        // Most shapes: nothing to cut, one colour.
        fillCover(stamp, pixels, stride, x, y, pen_);
        return;
    }
    for (const StampRun& run : runs) {
        if (penOnly && !run.pen) {
            continue;
        }
        const int from = std::max(x + run.x0, 0);
        const int to = std::min(x + run.x1, width);
        for (int r = 0; r < run.rows; ++r) {
            const int row = y + run.dy + r;
            if (row < 0 || row >= height || from >= to) {
                continue;
            }
            auto* const line = reinterpret_cast<QRgb*>(pixels + row * stride);
            fillRun(line, from, to, run.pen ? pen_ : brush_);
        }
    }
}

void QtCanvas::fillCover(const ShapeStamp& stamp, uchar* pixels, qsizetype stride, int x, int y,
                         QRgb colour) {
    for (const StampRun& run : stamp.cover) {
        uchar* line = pixels + (y + run.dy) * stride;
        for (int r = 0; r < run.rows; ++r, line += stride) {
            fillRun(reinterpret_cast<QRgb*>(line), x + run.x0, x + run.x1, colour);
        }
    }
}

template <typename Paint>
QImage& QtCanvas::marks(const QRect& area, const Paint& paint) {
    if (!scratch_) {
        scratch_ = std::make_unique<Scratch>();
    }
    QImage& marks = scratch_->picture;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* const line = reinterpret_cast<QRgb*>(marks.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, stampMark::nothing);
    }
    paint(scratch_->painter, QPoint(0, 0));
    return marks;
}

template <typename Paint>
void QtCanvas::paintThroughScratch(const QRect& bounds, const Paint& paint) {
    const QRect area = bounds & image_.rect();
    if (area.isEmpty()) {
        return;
    }
    const QImage& marked = marks(area, paint);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* const from = reinterpret_cast<const QRgb*>(marked.constScanLine(y));
        auto* const to = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (from[x] == stampMark::pen) {
                to[x] = pen_;
            } else if (from[x] == stampMark::brush) {
                to[x] = brush_;
            }
        }
    }
}

template <typename Paint>
void QtCanvas::stampShape(std::uint64_t shape, const QRect& bounds, int reach, QPoint anchor,
                          const Paint& paint, bool penOnly) {
    const QRect area = bounds.adjusted(-reach, -reach, reach, reach);
    if (area.right() < 0 || area.left() >= width || area.bottom() < 0 || area.top() >= height) {
        return;  // wholly outside the picture
    }
    const StampKey key{shape, cutAlong(anchor.x(), area.left(), area.right(), width) << 32 |
                                  cutAlong(anchor.y(), area.top(), area.bottom(), height)};
    const ShapeStamp& stamp = stamps_.find(key, [&] {
        if (key.cut == 0) {
            return ShapeStamps::learn(bounds.translated(-anchor), reach, paint);
        }
        // Cut shapes are learnt where they stand, on a picture of the canvas's size.
        const QRect inside = area & image_.rect();
        return ShapeStamps::read(
            marks(inside, [&](QPainter& painter, QPoint) { paint(painter, anchor); }), inside,
            anchor);
    });
    lastStamps_ = {lastStamps_[1], &stamp};
    stampAt(stamp, anchor.x(), anchor.y(), penOnly);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    whiten();
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int w = x2 - x1;
    const int h = y2 - y1;
    const auto paint = [w, h](QPainter& painter, QPoint anchor) {
        painter.drawRect(penBox(anchor, w, h));
    };
    if (w <= largestStampedBox && h <= largestStampedBox) {
        const std::uint64_t shape = rectangleStamp | std::uint64_t(w) << 2 | std::uint64_t(h) << 13;
        // The field covers the whole picture: its inside is filled the fastest way there is,
        // and only its outline is stamped.
        const bool wholePicture = x1 <= 0 && y1 <= 0 && x2 >= width && y2 >= height;
        if (wholePicture) {
            image_.fill(brush_);
        }
        stampShape(shape, QRect(x1, y1, w, h), cutMargin, QPoint(x1, y1), paint, wholePicture);
    } else {
        paintThroughScratch(QRect(x1, y1, w, h).adjusted(-cutMargin, -cutMargin, cutMargin, cutMargin),
                            [&](QPainter& painter, QPoint) { paint(painter, QPoint(x1, y1)); });
    }
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    whiten();
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const int w = x2 - x1;
    const int h = y2 - y1;
    const auto paint = [w, h](QPainter& painter, QPoint anchor) {
        painter.drawEllipse(penBox(anchor, w, h));
    };
    if (w <= largestStampedBox && h <= largestStampedBox) {
        const std::uint64_t shape = ellipseStamp | std::uint64_t(w) << 2 | std::uint64_t(h) << 13;
        stampShape(shape, QRect(x1, y1, w, h), ellipseReach(w, h), QPoint(x1, y1), paint);
    } else {
        const int reach = ellipseReach(w, h);
        paintThroughScratch(QRect(x1, y1, w, h).adjusted(-reach, -reach, reach, reach),
                            [&](QPainter& painter, QPoint) { paint(painter, QPoint(x1, y1)); });
    }
}

// The outline runs through the corner pixels themselves, as the points are inclusive. A car is
// a four-cornered polygon. It is stamped when no edge of the picture cuts it, or when it is an
// upright box: a slanted edge that QPainter cuts does not keep its pixels when moved.
void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
    whiten();
    if (points.empty()) {
        return;
    }
    const CanvasPoint first = points[0];
    int left = first.x;
    int right = left;
    int top = first.y;
    int bottom = top;
    for (const CanvasPoint& p : points.subspan(1)) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const QRect bounds(QPoint(left, top), QPoint(right, bottom));

    if (points.size() == 4) {
        const CanvasPoint& b = points[1];
        const CanvasPoint& c = points[2];
        const CanvasPoint& d = points[3];
        const bool near = right - left <= farthestStampedCorner &&
                          bottom - top <= farthestStampedCorner;
        const bool upright = (first.x == b.x || first.y == b.y) && (b.x == c.x || b.y == c.y) &&
                             (c.x == d.x || c.y == d.y) && (d.x == first.x || d.y == first.y);
        const bool uncut = left >= cutMargin && right < width - cutMargin && top >= cutMargin &&
                           bottom < height - cutMargin;
        if (near && (uncut || upright)) {
            const std::array<QPoint, 4> offsets{QPoint(0, 0), QPoint(b.x - first.x, b.y - first.y),
                                                QPoint(c.x - first.x, c.y - first.y),
                                                QPoint(d.x - first.x, d.y - first.y)};
            std::uint64_t shape = polygonStamp;
            for (std::size_t i = 1; i < 4; ++i) {
                const int shift = 2 + 12 * static_cast<int>(i - 1);
                shape |= std::uint64_t(offsets[i].x() + 32) << shift;
                shape |= std::uint64_t(offsets[i].y() + 32) << (shift + 6);
            }
            stampShape(shape, bounds, cutMargin, QPoint(first.x, first.y),
                       [offsets](QPainter& painter, QPoint anchor) {
                           std::array<QPoint, 4> corners = offsets;
                           for (QPoint& corner : corners) {
                               corner += anchor;
                           }
                           painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
                       });
            return;
        }
    }

    // Cars have four corners: they stay on the stack.
    QVarLengthArray<QPoint, 8> corners;
    for (const CanvasPoint& point : points) {
        corners.append(QPoint(point.x, point.y));
    }
    paintThroughScratch(bounds.adjusted(-cutMargin, -cutMargin, cutMargin, cutMargin),
                        [&](QPainter& painter, QPoint) {
                            painter.drawPolygon(corners.constData(),
                                                static_cast<int>(corners.size()));
                        });
}

// Nearly all of the arena's shapes are computer cars, and most of those stand clear of the
// picture's edges, where every car of a heading has the same two stamps. Those are kept per
// heading once a car has found them, so such a car is written without naming, finding or
// bounding its shapes again; any other car takes the general way.
void QtCanvas::uprightCar(int x, int y, int s, int c, ColourValue colour) {
    // (0, 1), (1, 0), (0, -1), (-1, 0) to 0, 1, 2, 3.
    const int heading = 1 - c + (s < 0 ? 2 : 0);
    // Body and marker lie within 8 pixels of the centre; a shape is stamped as uncut when its
    // box, widened by cutMargin, stays cutMargin pixels inside the picture.
    constexpr int clear = 8 + 2 * cutMargin;
    const bool uncut = x >= clear && x < width - clear && y >= clear && y < height - clear &&
                       std::abs(s) + std::abs(c) == 1;
    if (!uncut) {
        Canvas::uprightCar(x, y, s, c, colour);
        return;
    }
    CarStamps& known = carStamps_[static_cast<std::size_t>(heading)];
    if (known.body == nullptr) {
        lastStamps_ = {};
        Canvas::uprightCar(x, y, s, c, colour);
        known = {lastStamps_[0], lastStamps_[1]};
        if (known.body == nullptr || known.marker == nullptr) {
            known = {};
        }
        return;
    }
    whiten();
    uchar* const pixels = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    // The anchors Polygon and Ellipse give them: the body's first corner, the marker's box.
    fillCover(*known.body, pixels, stride, x - 4 * c + 8 * s, y - 4 * s - 8 * c, toQRgb(colour));
    const QRgb marker = toQRgb(Colour::white - colour);
    fillCover(*known.marker, pixels, stride, x + 2 * s - 2, y + 2 * c - 2, marker);
    pen_ = marker;
    brush_ = marker;
}

// The background cell is filled by hand, from the top-left corner over the text's advance and
// the font's full height, so it does not depend on how Qt sizes an opaque text background.
void QtCanvas::textOut(int x, int y, std::string_view text, std::string_view fontName,
                       int pointSize, ColourValue textColour) {
    whiten();
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QString family =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    QPainter painter(&image_);
    painter.setFont(pointFont(family, pointSize));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                     QColor::fromRgb(brush_));
    painter.setPen(toQColor(textColour));
    painter.drawText(x, y + metrics.ascent(), string);
}
