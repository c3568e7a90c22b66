// SPDX-License-Identifier: GPL-3.0-or-later
// Each frame paints only what changed: frame after frame, the picture is exactly a full repaint of
// the same state, and the rectangles the window is told of cover every pixel that changed.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "bench/full_field.h"
#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "sim/headless_game.h"

namespace {

// A full repaint: a white rectangle over the whole picture first, unlike the field, so the field
// after it is filled whole and nothing of the frame before shows through.
void repaintWhole(QtCanvas& canvas, const TGameState& state) {
    canvas.setPenColour(Colour::white);
    canvas.setBrushColour(Colour::white);
    canvas.Rectangle(-QtCanvas::defaultMargin, -QtCanvas::defaultMargin,
                     QtCanvas::width + QtCanvas::defaultMargin,
                     QtCanvas::height + QtCanvas::defaultMargin);
    display(state, canvas);
}

void pauseBanner(Canvas& canvas) {
    canvas.setBrushColour(Colour::yellow);
    canvas.textOut(50, 100, "Game Paused", "msserif", 50, Colour::black);
}

// The device pixels Qt repaints for a region of the window's pixels, `ratio` device pixels each.
// At a whole ratio that is exact; otherwise only the pixels of both ways Qt rounds a region to
// device pixels: mapping it whole, or each rectangle with its edges rounded.
QRegion shownOnDevice(const QRegion& region, double ratio) {
    if (ratio == std::floor(ratio)) {
        const int n = static_cast<int>(ratio);
        QRegion device;
        for (const QRect& r : region) {
            device += QRect(r.x() * n, r.y() * n, r.width() * n, r.height() * n);
        }
        return device;
    }
    QRegion byEdges;
    for (const QRect& r : region) {
        byEdges += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
                       .toRect();
    }
    return byEdges & QTransform::fromScale(ratio, ratio).map(region);
}

struct Frames {
    const char* name;
    double ratio;
    int frames;
    // The most rectangles a frame may ask for, beside the whole picture after the banner.
    int mostRectangles;
};

class PartialRepaint : public testing::TestWithParam<Frames> {};

// The busy field (94 cars, the ring and the ball) or a game as played, with the pause banner
// drawn over every 97th frame as a paused game shows it.
TEST_P(PartialRepaint, EveryFrameIsAFullRepaintAndItsChangesAreAllShown) {
    const Frames& param = GetParam();
    FullField field;
    HeadlessGame game(7);
    const bool busy = std::string(param.name) == "busy";
    const auto next = [&]() -> const TGameState& {
        if (busy) {
            field.tick();
            return field.state();
        }
        game.play(1, [](std::int32_t, std::int32_t, std::int64_t) {});
        return game.state();
    };

    QtCanvas canvas;
    QtCanvas whole;
    canvas.setDevicePixelRatio(param.ratio);
    whole.setDevicePixelRatio(param.ratio);
    display(next(), canvas);
    canvas.changed().clear();

    long changedRows = 0;
    int mostRectangles = 0;
    for (int frame = 1; frame <= param.frames; ++frame) {
        const QImage before = canvas.image().copy();
        const TGameState& state = next();
        display(state, canvas);
        const bool banner = frame % 97 == 0;
        if (banner) {
            pauseBanner(canvas);
        }
        const std::span<const QRect> rectangles = canvas.changed().rectangles(param.ratio);
        QRegion shown;
        shown.setRects(rectangles.data(), static_cast<int>(rectangles.size()));
        canvas.changed().clear();

        // The rectangles are as Qt keeps a region: joining them one by one gives the same.
        QRegion joined;
        for (const QRect& r : rectangles) {
            joined += r;
        }
        ASSERT_EQ(joined, shown) << "frame " << frame;
        if (!banner) {
            mostRectangles = std::max(mostRectangles, static_cast<int>(rectangles.size()));
        }

        repaintWhole(whole, state);
        if (banner) {
            pauseBanner(whole);
        }
        const QImage& now = canvas.image();
        ASSERT_TRUE(now == whole.image()) << "frame " << frame << " at " << param.ratio << "x";

        // Outside the region, row by row, nothing changed.
        const QRegion device = shownOnDevice(shown, param.ratio);
        const auto same = [&](int y, int from, int to) {
            return from >= to ||
                   std::memcmp(before.constScanLine(y) + 4 * from, now.constScanLine(y) + 4 * from,
                               static_cast<std::size_t>(4 * (to - from))) == 0;
        };
        for (int y = 0; y < now.height(); ++y) {
            if (same(y, 0, now.width())) {
                continue;
            }
            ++changedRows;
            int x = 0;
            int covered = 0;
            std::array<std::pair<int, int>, 256> spans{};
            for (const QRect& r : device) {
                if (r.top() <= y && y <= r.bottom() && covered < static_cast<int>(spans.size())) {
                    spans[static_cast<std::size_t>(covered++)] = {r.left(), r.right() + 1};
                }
            }
            std::sort(spans.begin(), spans.begin() + covered);
            for (int n = 0; n < covered; ++n) {
                ASSERT_TRUE(same(y, x, spans[static_cast<std::size_t>(n)].first))
                    << "frame " << frame << ": device row " << y << " changed between x " << x
                    << " and " << spans[static_cast<std::size_t>(n)].first << ", not shown";
                x = std::max(x, spans[static_cast<std::size_t>(n)].second);
            }
            ASSERT_TRUE(same(y, x, now.width()))
                << "frame " << frame << ": device row " << y << " changed after x " << x
                << ", not shown";
        }
    }
    // Things moved, and a frame asked for tens of rectangles, not hundreds.
    EXPECT_GT(changedRows, param.frames * 10L);
    EXPECT_LE(mostRectangles, param.mostRectangles);
    std::printf("%s at %gx: at most %d rectangles a frame\n", param.name, param.ratio,
                mostRectangles);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PartialRepaint,
    testing::Values(Frames{"busy", 1, 500, 60}, Frames{"busy", 2, 500, 60},
                    Frames{"busy", 5, 30, 60}, Frames{"busy", 1.5, 30, 60},
                    Frames{"played", 1, 500, 60}, Frames{"played", 2, 100, 60}),
    [](const testing::TestParamInfo<Frames>& info) {
        std::string name = std::string(info.param.name) + "At" +
                           std::to_string(static_cast<int>(info.param.ratio * 100));
        return name;
    });

// A picture made anew, and anything drawn that is not a shape of known box, is shown whole; the
// next frame is still exactly a full repaint.
TEST(PartialRepaint, ANewPictureAndTheBannerAreShownWhole) {
    FullField field;
    QtCanvas canvas;
    EXPECT_TRUE(canvas.changed().isWhole()) << "a new picture";
    display(field.state(), canvas);
    canvas.changed().clear();
    field.tick();
    display(field.state(), canvas);
    EXPECT_FALSE(canvas.changed().isWhole()) << "a frame like the last";
    canvas.changed().clear();

    pauseBanner(canvas);
    ASSERT_TRUE(canvas.changed().isWhole()) << "the banner";
    const std::span<const QRect> all = canvas.changed().rectangles(1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], QRect(0, 0, 500, 300));
    canvas.changed().clear();

    canvas.setDevicePixelRatio(2);
    EXPECT_TRUE(canvas.changed().isWhole()) << "a new ratio";
    const std::span<const QRect> atTwo = canvas.changed().rectangles(2);
    ASSERT_EQ(atTwo.size(), 1u);
    EXPECT_EQ(atTwo[0], QRect(0, 0, 500, 300));
}

}  // namespace
