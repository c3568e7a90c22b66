// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' reading of device pixels, on pictures made here: which cars count as
// whole, and how a doubled picture is told from one drawn at the finer resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <ostream>
#include <vector>

#include "tests/e2e/device_pixels.h"

// Sizes in failure messages as a player reads them.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }

namespace {

constexpr QRgb yellow = 0xFFFFFF00u;
constexpr QRgb red = 0xFFFF0000u;
constexpr QRgb blue = 0xFF0000FFu;
constexpr QRgb black = 0xFF000000u;

// A window with a yellow field at (10, 20), 200 x 100, bordered in black.
QImage windowWithField() {
    QImage window(230, 140, QImage::Format_RGB32);
    window.fill(0xFFC0C0C0u);
    QPainter painter(&window);
    painter.fillRect(QRect(9, 19, 202, 102), black);
    painter.fillRect(QRect(10, 20, 200, 100), yellow);
    return window;
}

// A car of one colour with a marker of the inverse colour inside it.
void drawCar(QImage& window, const QRect& body, QRgb colour) {
    QPainter painter(&window);
    painter.fillRect(body, colour);
    painter.fillRect(QRect(body.center() - QPoint(1, 1), QSize(3, 3)), colour ^ 0x00FFFFFFu);
}

}  // namespace

TEST(DevicePixelsTest, TheFieldIsTheBoxOfTheYellow) {
    QImage window = windowWithField();
    drawCar(window, QRect(50, 40, 9, 17), red);
    EXPECT_EQ(yellowField(window), QRect(10, 20, 200, 100));
    QImage grey(50, 50, QImage::Format_RGB32);
    grey.fill(0xFFC0C0C0u);
    EXPECT_FALSE(yellowField(grey).has_value());
}

TEST(DevicePixelsTest, OnlyCarsShownWholeAndAloneAreMeasured) {
    QImage window = windowWithField();
    drawCar(window, QRect(30, 30, 9, 17), red);       // alone: measured
    drawCar(window, QRect(60, 30, 17, 9), blue);      // alone, across: measured
    drawCar(window, QRect(100, 30, 9, 17), red);      // under the blue one beside it
    drawCar(window, QRect(104, 40, 17, 9), blue);     // over the red one
    drawCar(window, QRect(140, 30, 9, 17), red);      // two of one colour, one offset from the
    drawCar(window, QRect(145, 36, 9, 17), red);      // other: a region that is no car
    drawCar(window, QRect(205, 60, 17, 9), blue);     // cut by the field's right edge
    drawCar(window, QRect(30, 110, 9, 17), red);      // cut by its bottom edge
    const std::vector<QSize> sizes = wholeCarSizes(window, *yellowField(window));
    EXPECT_EQ(sizes, (std::vector<QSize>{QSize(9, 17), QSize(17, 9)}));
}

TEST(DevicePixelsTest, CarSizesFollowTheRatio) {
    struct Case {
        double ratio;
        QSize upright;
    };
    for (const Case& c : {Case{1, {9, 17}}, Case{1.25, {11, 21}}, Case{1.5, {14, 26}},
                          Case{2, {18, 34}}, Case{3, {27, 51}},
                          // a TV's full-screen zoom, where each half of 16 px rounds down
                          Case{1080.0 / 424, {23, 43}}}) {
        EXPECT_EQ(carDeviceSize(c.ratio, false), c.upright) << "ratio " << c.ratio;
        EXPECT_EQ(carDeviceSize(c.ratio, true), c.upright.transposed()) << "ratio " << c.ratio;
    }
}

TEST(DevicePixelsTest, ADoubledPictureHasNoMixedBlocksAtOneAlignment) {
    // Dark strokes with edges on every pixel, as small text has.
    QImage small(60, 30, QImage::Format_RGB32);
    small.fill(yellow);
    for (int x = 3; x < 57; x += 3) {
        small.setPixel(x, 5 + x % 7, black);
        small.setPixel(x + 1, 5 + x % 7, black);
        small.setPixel(x, 6 + x % 11, black);
    }
    const QImage doubled = small.scaled(120, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(darkPixels(doubled, doubled.rect()), 4 * darkPixels(small, small.rect()));
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        QImage shifted(121, 61, QImage::Format_RGB32);
        shifted.fill(yellow);
        QPainter(&shifted).drawImage(offset, doubled);
        EXPECT_EQ(fewestMixedInkBlocks(shifted, shifted.rect()), 0) << "offset " << offset.x()
                                                                     << "," << offset.y();
    }
    // The same strokes one device pixel thin, as a picture drawn at 2x may have them.
    QImage fine(120, 60, QImage::Format_RGB32);
    fine.fill(yellow);
    for (int x = 6; x < 114; x += 6) {
        fine.setPixel(x, 10 + x % 7, black);
    }
    EXPECT_GT(fewestMixedInkBlocks(fine, fine.rect()), 10);
}
