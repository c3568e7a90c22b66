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

std::size_t ShapeStamps::place(const StampKey& key) {
    const std::uint64_t mixed = (key.shape ^ (key.cut * 0x9E3779B97F4A7C15u)) * 0xBF58476D1CE4E5B9u;
    return static_cast<std::size_t>(mixed >> 58);  // 0 to 63
}

const ShapeStamp* ShapeStamps::lookUp(const StampKey& key) {
    const Recent& recent = recent_[place(key)];
    if (recent.stamp != nullptr && recent.key == key) {
        return recent.stamp;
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
    recent_[place(key)] = {key, stamp};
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

namespace {

// Adds one row's runs to a list, or, when the row repeats the group of rows just above it run for
// run, makes that group one row longer.
void addRow(std::vector<StampRun>& list, std::size_t& group, const std::vector<StampRun>& row) {
    const std::size_t groupSize = list.size() - group;
    bool repeats = !row.empty() && groupSize == row.size();
    for (std::size_t i = 0; repeats && i < row.size(); ++i) {
        const StampRun& above = list[group + i];
        repeats = above.dy + above.rows == row[i].dy && above.x0 == row[i].x0 &&
                  above.x1 == row[i].x1 && above.pen == row[i].pen;
    }
    if (repeats) {
        for (std::size_t i = group; i < list.size(); ++i) {
            ++list[i].rows;
        }
        return;
    }
    group = list.size();
    list.insert(list.end(), row.begin(), row.end());
}

}  // namespace

ShapeStamp ShapeStamps::read(const QImage& marks, const QRect& area, QPoint anchor) {
    ShapeStamp stamp;
    const auto dx = [&](int x) { return static_cast<std::int16_t>(x - anchor.x()); };
    std::size_t runsGroup = 0;
    std::size_t coverGroup = 0;
    std::vector<StampRun> runs;
    std::vector<StampRun> cover;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
        const auto dy = static_cast<std::int16_t>(y - anchor.y());
        runs.clear();
        cover.clear();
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
                runs.push_back({dy, 1, dx(piece), dx(x), mark == stampMark::pen});
            }
            cover.push_back({dy, 1, dx(stretch), dx(x), true});
            stamp.extent |= QRect(QPoint(dx(stretch), dy), QPoint(dx(x) - 1, dy));
        }
        addRow(stamp.runs, runsGroup, runs);
        addRow(stamp.cover, coverGroup, cover);
    }
    return stamp;
}
