// The pixels QPainter lays down for a shape, learnt once per shape and size and then written
// straight into the picture's rows wherever the shape is drawn again.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class QImage;
class QPainter;

// Columns x0 to x1 - 1 of `rows` rows from row dy on, counted from the shape's anchor, in the
// pen's colour or the brush's.
struct StampRun {
    std::int16_t dy = 0;
    std::int16_t rows = 1;
    std::int16_t x0 = 0;
    std::int16_t x1 = 0;
    bool pen = false;
};

// A shape's name: its kind and size or corner offsets, and where the picture's edges cut it.
struct StampKey {
    std::uint64_t shape = 0;
    std::uint64_t cut = 0;

    bool operator==(const StampKey&) const = default;
};

struct ShapeStamp {
    std::vector<StampRun> runs;  // outline and interior apart
    // The same pixels, one run per stretch, for pen = brush; rows alike are one run.
    std::vector<StampRun> cover;
    QRect extent;  // every run's pixels, around the anchor
};

// Colours a shape is learnt in: what the pen drew, what the brush drew, and neither.
namespace stampMark {
constexpr QRgb pen = 0xFFFF0000;
constexpr QRgb brush = 0xFF00FF00;
constexpr QRgb nothing = 0xFF000000;
}  // namespace stampMark

// Sets the painter up as the canvas paints, aliased with a one-pixel pen, in the mark colours.
void setUpMarkPainter(QPainter& painter);

class ShapeStamps {
public:
    // Paints one shape with the given painter, its anchor at the given point.
    using Paint = std::function<void(QPainter&, QPoint anchor)>;

    // The stamp of the shape called `key`. The first time a key is asked for, `learn` makes its
    // stamp; after that, finding it allocates nothing.
    template <typename Learn>
    const ShapeStamp& find(const StampKey& key, const Learn& learn) {
        if (const ShapeStamp* known = lookUp(key)) {
            return *known;
        }
        return keep(key, learn());
    }

    // Learns a shape whose pixels lie within `reach` pixels of `extent` around its anchor,
    // painted by `paint` onto a small scratch picture: for shapes no edge of the picture cuts.
    static ShapeStamp learn(const QRect& extent, int reach, const Paint& paint);
    // Reads a stamp off a picture marked by setUpMarkPainter, within `area`, relative to `anchor`.
    static ShapeStamp read(const QImage& marks, const QRect& area, QPoint anchor);

private:
    const ShapeStamp* lookUp(const StampKey& key);
    const ShapeStamp& keep(const StampKey& key, ShapeStamp stamp);

    struct Hash {
        std::size_t operator()(const StampKey& key) const {
            return std::hash<std::uint64_t>()(key.shape * 0x9E3779B97F4A7C15u ^ key.cut);
        }
    };

    // A frame asks for a handful of keys many times over: the ones found last are looked at, one
    // place for each key, before the table.
    struct Recent {
        StampKey key;
        const ShapeStamp* stamp = nullptr;
    };
    void remember(const StampKey& key, const ShapeStamp* stamp);
    static std::size_t place(const StampKey& key);

    std::array<Recent, 64> recent_{};
    std::unordered_map<StampKey, ShapeStamp, Hash> stamps_;
};
