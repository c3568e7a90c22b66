// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas on screens of several device pixels to each arena pixel: one device size for
// every computer car of a heading, outlines as wide as the ratio, text at the device's
// resolution, and a change of ratio between two frames.
#include <QImage>
#include <QRect>

#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "bench/full_field.h"
#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "platform/colours.h"
#include "tests/draw/arena_scenes.h"
#include "tests/draw/reference_canvas.h"

namespace {

struct Scale {
    double ratio;
    QSize picture;
    int outline;
    QSize upright;  // a car heading up or down, in device pixels
};

// A car is 8 x 16 arena pixels between the corners of its outline, plus the outline's width.
const Scale scales[] = {
    {1.0, {500, 300}, 1, {9, 17}},
    {1.25, {625, 375}, 1, {11, 21}},
    {1.5, {750, 450}, 2, {14, 26}},
    {2.0, {1000, 600}, 2, {18, 34}},
};

bool sameImage(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) ==
                                       b.convertToFormat(QImage::Format_RGB32);
}

// The box of every pixel of the colour.
QRect boxOf(const QImage& image, ColourValue colour) {
    QRect box;
    const QRgb wanted = toQColor(colour).rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(QtCanvasRatio, EveryCarOfAHeadingHasOneDeviceSizeWherever) {
    for (const Scale& scale : scales) {
        QtCanvas canvas;
        canvas.setDevicePixelRatio(scale.ratio);
        EXPECT_EQ(canvas.image().size(), scale.picture) << scale.ratio;
        EXPECT_EQ(canvas.image().devicePixelRatio(), scale.ratio);
        for (int heading = 0; heading < 4; ++heading) {
            std::set<std::pair<int, int>> sizes;
            for (int x = 100; x < 112; ++x) {
                for (int y = 60; y < 67; ++y) {
                    TGameState state = startOfGame();
                    state.cars[1] = carAt(x, y, heading * 20, Colour::red);
                    display(state, canvas);
                    const QRect body = boxOf(canvas.image(), Colour::red);
                    sizes.insert({body.width(), body.height()});
                }
            }
            const QSize expected = heading % 2 == 0 ? scale.upright : scale.upright.transposed();
            EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{expected.width(), expected.height()}}))
                << "at " << scale.ratio << "x, heading " << heading;
        }
    }
}

// Counted along the middle row of the shape, from its left edge inwards.
int outlineWidth(const QImage& image, int x, int y, ColourValue pen) {
    int width = 0;
    while (image.pixel(x + width, y) == toQColor(pen).rgb()) {
        ++width;
    }
    return width;
}

TEST(QtCanvasRatio, OutlinesAreAsWideAsTheRatioRounded) {
    for (const Scale& scale : scales) {
        QtCanvas canvas;
        canvas.setDevicePixelRatio(scale.ratio);
        TGameState state = startOfGame();
        state.ballon = true;
        state.ballx = 305;
        state.bally = 205;
        display(state, canvas);
        canvas.setPenColour(Colour::blue);
        canvas.setBrushColour(Colour::lime);
        canvas.Rectangle(100, 40, 140, 80);
        const QImage& image = canvas.image();
        const auto device = [&](int v) { return DeviceScale{scale.ratio}.at(v); };
        EXPECT_EQ(outlineWidth(image, 0, device(150), Colour::black), scale.outline)
            << "the field at " << scale.ratio << "x";
        EXPECT_EQ(outlineWidth(image, device(100), device(60), Colour::blue), scale.outline)
            << "a rectangle at " << scale.ratio << "x";
        EXPECT_EQ(outlineWidth(image, device(300), device(205), Colour::black), scale.outline)
            << "the ball at " << scale.ratio << "x";
        EXPECT_EQ(image.pixel(device(100) + scale.outline, device(60)), toQColor(Colour::lime).rgb());
    }
}

// A picture of twice the resolution that is the 1x picture doubled has every aligned 2 x 2 block
// of one colour; text drawn at the device's resolution does not.
TEST(QtCanvasRatio, TextIsDrawnAtTheDevicesResolution) {
    QtCanvas canvas;
    canvas.setDevicePixelRatio(2);
    display(startOfGame(), canvas);
    canvas.setBrushColour(Colour::yellow);
    canvas.textOut(50, 100, "Game Paused", "msserif", 50, Colour::black);
    const QImage& image = canvas.image();
    const QRect text = boxOf(image, Colour::black).intersected(QRect(100, 200, 800, 300));
    ASSERT_GT(text.width(), 400);
    int mixedBlocks = 0;
    for (int y = text.top() & ~1; y + 1 <= text.bottom(); y += 2) {
        for (int x = text.left() & ~1; x + 1 <= text.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixedBlocks += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                           image.pixel(x + 1, y + 1) != p;
        }
    }
    EXPECT_GT(mixedBlocks, 100);
}

// Between two frames the window moves to a screen of another scale: the next frame is the one a
// canvas made at the new ratio draws, and back at 1x it is the plain painter's picture again (on
// a margin, as cars cross the edges).
TEST(QtCanvasRatio, ARatioChangeBetweenFramesRemakesThePicture) {
    FullField field;
    QtCanvas canvas;
    for (const double ratio : {1.0, 2.0, 1.5, 1.25, 1.0}) {
        field.tick();
        display(field.state(), canvas);  // a frame at the ratio before
        canvas.setDevicePixelRatio(ratio);
        field.tick();
        display(field.state(), canvas);
        if (ratio == 1) {
            ReferenceCanvas plain(QtCanvas::defaultMargin);
            display(field.state(), plain);
            EXPECT_TRUE(sameImage(canvas.image(), plain.image())) << "back at 1x";
        } else {
            QtCanvas fresh;
            fresh.setDevicePixelRatio(ratio);
            display(field.state(), fresh);
            EXPECT_TRUE(sameImage(canvas.image(), fresh.image())) << "at " << ratio << "x";
        }
    }
}

}  // namespace
