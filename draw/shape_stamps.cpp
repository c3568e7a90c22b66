// Learning a shape's pixels from QPainter and keeping them as row runs.
#include "draw/shape_stamps.h"

#include <QImage>
#include <QPainter>
#include <QPen>

void setUpMarkPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(stampMark::pen)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QColor::fromRgb(stampMark::brush));
}

const ShapeStamp* ShapeStamps::lookUp(const StampKey& key) {
    for (const Recent& recent : recent_) {
        if (recent.stamp != nullptr && recent.key == key) {
            return recent.stamp;
        }
    }
    const auto found = stamps_.find(key);
    if (found == stamps_.end()) {
        return nullptr;
    }
    remember(key, &found->second);
    return &found->second;
}

const ShapeStamp& ShapeStamps::keep(const StampKey& key, ShapeStamp stamp) {
    const ShapeStamp& kept = stamps_.emplace(key, std::move(stamp)).first->second;
    remember(key, &kept);
    return kept;
}

void ShapeStamps::remember(const StampKey& key, const ShapeStamp* stamp) {
    recent_[nextRecent_] = {key, stamp};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
}

// The shape is painted as on the picture, only in the mark colours, so each pixel tells whether
// the pen, the brush or neither covered it. Aliased painting of whole-pixel shapes does not depend
// on where in a picture they stand, as long as nothing cuts them.
ShapeStamp ShapeStamps::learn(const QRect& extent, int reach, const Paint& paint) {
    QImage scratch(extent.width() + 2 * reach, extent.height() + 2 * reach,
                   QImage::Format_RGB32);
    scratch.fill(stampMark::nothing);
    const QPoint anchor(reach - extent.left(), reach - extent.top());
    {
        QPainter painter(&scratch);
        setUpMarkPainter(painter);
        paint(painter, anchor);
    }

    return read(scratch, scratch.rect(), anchor);
}

ShapeStamp ShapeStamps::read(const QImage& marks, const QRect& area, QPoint anchor) {
    ShapeStamp stamp;
    const auto dx = [&](int x) { return static_cast<std::int16_t>(x - anchor.x()); };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
        const auto dy = static_cast<std::int16_t>(y - anchor.y());
        int x = area.left();
        const int end = area.right() + 1;
        while (x < end) {
            if (row[x] == stampMark::nothing) {
                ++x;
                continue;
            }
            const int stretch = x;
            while (x < end && row[x] != stampMark::nothing) {
                const int piece = x;
                const QRgb mark = row[x];
                while (x < end && row[x] == mark) {
                    ++x;
                }
                stamp.runs.push_back({dy, dx(piece), dx(x), mark == stampMark::pen});
            }
            stamp.cover.push_back({dy, dx(stretch), dx(x), true});
        }
    }
    return stamp;
}
