// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas, pixel by pixel: the box convention, the arena's scenes and the saved picture.
#include <QFile>
#include <QImage>
#include <QRect>

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "platform/colours.h"
#include "tests/draw/arena_scenes.h"

namespace {

// Packs a colour into the QRgb form that QImage::pixel returns, so expected colours compare
// directly with raw pixels.
QRgb rgb(ColourValue colour) {
    return toQColor(colour).rgb();
}

// Reads a pixel back as a ColourValue, so a failed EXPECT_EQ prints both sides as colour values
// rather than packed QRgb.
ColourValue at(const QtCanvas& canvas, int x, int y) {
    return toColourValue(QColor(canvas.image().pixel(x, y)));
}

// The smallest box, right and bottom exclusive, holding every pixel that is not `background`.
QRect drawnBox(const QImage& image, ColourValue background) {
    // A default QRect is null, and OR-ing a null rect with a one-pixel rect gives that pixel's
    // rect, so the first differing pixel starts the box. With no drawing at all, the result stays
    // null.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != rgb(background)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Rectangle(0, 0, 500, 300) spans the whole 500 x 300 image, so its outline lands on columns 0 and
// 499 and rows 0 and 299: x2 and y2 are one past the last pixel.
TEST(QtCanvas, FieldHasAOnePixelBlackBorder) {
    QtCanvas canvas;
    canvas.setPenColour(Colour::black);
    canvas.setBrushColour(Colour::yellow);
    canvas.Rectangle(0, 0, 500, 300);

    const QImage& image = canvas.image();
    ASSERT_EQ(image.size(), QSize(500, 300));
    // Counts the mismatches instead of expecting each pixel, so a failure reports one number
    // instead of up to 150000 messages.
    int wrong = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 500; ++x) {
            const bool border = x == 0 || x == 499 || y == 0 || y == 299;
            wrong += image.pixel(x, y) != rgb(border ? Colour::black : Colour::yellow);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A shape's box as two corners, with x2 and y2 one past the last pixel covered.
struct Box {
    int x1, y1, x2, y2;
};

// Google Test finds PrintTo through argument-dependent lookup and uses it to show a Box in failure
// messages.
void PrintTo(const Box& b, std::ostream* out) {
    *out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

// Builds a test name such as From10x10To12x12. It holds only letters and digits, which gtest
// parameter names allow.
std::string boxName(const testing::TestParamInfo<Box>& info) {
    const Box& b = info.param;
    return "From" + std::to_string(b.x1) + "x" + std::to_string(b.y1) + "To" +
           std::to_string(b.x2) + "x" + std::to_string(b.y2);
}

class ShapeBox : public testing::TestWithParam<Box> {};

// An ellipse or rectangle covers its box exactly, outline on the box's edge, brush inside.
TEST_P(ShapeBox, EllipseAndRectangleFillTheirBoxAndNothingOutside) {
    const Box b = GetParam();
    // QRect corners are inclusive: for Box{10, 10, 12, 12} the expected rect runs from (10, 10) to
    // (11, 11), two pixels each way.
    const QRect expected(QPoint(b.x1, b.y1), QPoint(b.x2 - 1, b.y2 - 1));
    for (const bool ellipse : {true, false}) {
        SCOPED_TRACE(ellipse ? "ellipse" : "rectangle");
        QtCanvas canvas;
        canvas.setPenColour(Colour::black);
        canvas.setBrushColour(Colour::fuchsia);
        ellipse ? canvas.Ellipse(b.x1, b.y1, b.x2, b.y2) : canvas.Rectangle(b.x1, b.y1, b.x2, b.y2);

        EXPECT_EQ(drawnBox(canvas.image(), Colour::white), expected);
        // For Box{30, 40, 47, 50}, midX is 38 and midY is 45, so the outline is checked at (30,
        // 45), (46, 45), (38, 40) and (38, 49).
        const int midX = (b.x1 + b.x2) / 2;
        const int midY = (b.y1 + b.y2) / 2;
        EXPECT_EQ(at(canvas, b.x1, midY), Colour::black);
        EXPECT_EQ(at(canvas, b.x2 - 1, midY), Colour::black);
        EXPECT_EQ(at(canvas, midX, b.y1), Colour::black);
        EXPECT_EQ(at(canvas, midX, b.y2 - 1), Colour::black);
        // A box two pixels wide, such as (10, 10)-(12, 12), is all outline with no room for brush,
        // so the centre check needs more than two pixels each way.
        if (b.x2 - b.x1 > 2 && b.y2 - b.y1 > 2) {
            EXPECT_EQ(at(canvas, midX, midY), Colour::fuchsia);
        }
    }
}

// The marker and the smallest white centre are tiny; the ring and the ball are the big ones.
INSTANTIATE_TEST_SUITE_P(Boxes, ShapeBox,
                         testing::Values(Box{10, 10, 12, 12}, Box{248, 150, 252, 154},
                                         Box{95, 55, 105, 65}, Box{180, 80, 220, 120},
                                         Box{30, 40, 47, 50}, Box{300, 100, 333, 133}),
                         boxName);

TEST(QtCanvas, PolygonIsOutlinedThroughItsCornersAndFilled) {
    QtCanvas canvas;
    canvas.setPenColour(Colour::black);
    canvas.setBrushColour(Colour::lime);
    // A diamond whose inclusive bounding box is (0, 10) to (40, 50): the polygon's last corner is
    // drawn, unlike a rectangle's x2 and y2.
    const CanvasPoint corners[] = {{20, 10}, {40, 30}, {20, 50}, {0, 30}};
    canvas.Polygon(corners);

    EXPECT_EQ(drawnBox(canvas.image(), Colour::white), QRect(QPoint(0, 10), QPoint(40, 50)));
    for (const CanvasPoint& corner : corners) {
        EXPECT_EQ(at(canvas, corner.x, corner.y), Colour::black);
    }
    EXPECT_EQ(at(canvas, 20, 30), Colour::lime);
    // (2, 12) lies inside the bounding box but outside the edge from (0, 30) to (20, 10), where x
    // + y = 30, because 2 + 12 = 14.
    EXPECT_EQ(at(canvas, 2, 12), Colour::white);
}

TEST(QtCanvasArena, EmptyArenaShowsThePlayerAtTheCentre) {
    QtCanvas canvas;
    // The start of the game: only the player's car is drawn, on the yellow field with its black
    // border.
    display(startOfGame(), canvas);

    // Body from (246, 142) to (254, 158), corners included.
    EXPECT_EQ(at(canvas, 246, 142), Colour::black);
    EXPECT_EQ(at(canvas, 254, 158), Colour::black);
    // Inside the body, not only on its outline, so the body is filled black.
    EXPECT_EQ(at(canvas, 247, 144), Colour::black);
    EXPECT_EQ(at(canvas, 245, 150), Colour::yellow);
    EXPECT_EQ(at(canvas, 255, 150), Colour::yellow);
    EXPECT_EQ(at(canvas, 250, 141), Colour::yellow);
    EXPECT_EQ(at(canvas, 250, 159), Colour::yellow);
    // The marker's box is (248, 150)-(252, 154).
    EXPECT_EQ(at(canvas, 249, 151), Colour::white);
    EXPECT_EQ(at(canvas, 250, 153), Colour::white);
    EXPECT_EQ(at(canvas, 250, 149), Colour::black);
    EXPECT_EQ(at(canvas, 250, 154), Colour::black);
    // The field's border corners stay black after the car is drawn.
    EXPECT_EQ(at(canvas, 0, 0), Colour::black);
    EXPECT_EQ(at(canvas, 499, 299), Colour::black);
}

TEST(QtCanvasArena, FullRingHasAWhiteCentre) {
    TGameState state = startOfGame();
    // A ring of size 20 at (100, 200) covers 80 to 119 both ways. The checks below find white at
    // its centre, maroon out to its edge and yellow from 120 on.
    state.holesize = 20;
    state.holex = 100;
    state.holey = 200;
    QtCanvas canvas;
    display(state, canvas);

    EXPECT_EQ(at(canvas, 100, 200), Colour::white);
    EXPECT_EQ(at(canvas, 96, 200), Colour::white);
    EXPECT_EQ(at(canvas, 94, 200), Colour::maroon);
    EXPECT_EQ(at(canvas, 80, 200), Colour::maroon);
    EXPECT_EQ(at(canvas, 119, 200), Colour::maroon);
    EXPECT_EQ(at(canvas, 100, 180), Colour::maroon);
    EXPECT_EQ(at(canvas, 79, 200), Colour::yellow);
    EXPECT_EQ(at(canvas, 120, 200), Colour::yellow);
    EXPECT_EQ(at(canvas, 100, 220), Colour::yellow);
    // The corners of the ring's box stay field.
    EXPECT_EQ(at(canvas, 81, 181), Colour::yellow);
}

TEST(QtCanvasArena, BallHasABlackOutline) {
    TGameState state = startOfGame();
    state.ballon = true;
    // The ball's position is a double; here it gives the box (95, 55)-(105, 65), with the same
    // exclusive right and bottom as ShapeBox.
    state.ballx = 100.0;
    state.bally = 60.0;
    QtCanvas canvas;
    display(state, canvas);

    // Box (95, 55)-(105, 65).
    EXPECT_EQ(at(canvas, 95, 60), Colour::black);
    EXPECT_EQ(at(canvas, 104, 60), Colour::black);
    EXPECT_EQ(at(canvas, 100, 55), Colour::black);
    EXPECT_EQ(at(canvas, 100, 64), Colour::black);
    // Ball fill at the centre of the box, inside the black outline.
    EXPECT_EQ(at(canvas, 100, 60), Colour::fuchsia);
    EXPECT_EQ(at(canvas, 94, 60), Colour::yellow);
    EXPECT_EQ(at(canvas, 105, 60), Colour::yellow);
    EXPECT_EQ(at(canvas, 100, 65), Colour::yellow);
}

TEST(QtCanvasArena, CarPartlyOutsideTheArenaIsDrawnPartly) {
    TGameState state = startOfGame();
    state.cars[1] = carAt(497, 150, 20, Colour::red);  // body x 489 to 505
    state.cars[2] = carAt(100, 3, 0, Colour::blue);  // body y -5 to 11
    state.cars[3] = carAt(-30, -30, 40, Colour::lime);  // wholly outside
    QtCanvas canvas;
    // Taken before display: comparing it afterwards shows the same pixel buffer is still in use.
    // constBits does not detach the image.
    const uchar* const pixels = canvas.image().constBits();
    display(state, canvas);

    EXPECT_EQ(at(canvas, 499, 147), Colour::red);
    EXPECT_EQ(at(canvas, 499, 150), Colour::aqua);  // the marker, cut at the edge too
    EXPECT_EQ(at(canvas, 489, 150), Colour::red);
    EXPECT_EQ(at(canvas, 488, 150), Colour::yellow);
    EXPECT_EQ(at(canvas, 100, 0), Colour::blue);
    EXPECT_EQ(at(canvas, 100, 11), Colour::blue);
    EXPECT_EQ(at(canvas, 100, 12), Colour::yellow);
    // The border corner stays black, even though the lime car sits wholly beyond that corner.
    EXPECT_EQ(at(canvas, 0, 0), Colour::black);
    // Drawing, in or out of the picture, never replaces the image.
    EXPECT_EQ(canvas.image().size(), QSize(500, 300));
    EXPECT_EQ(canvas.image().constBits(), pixels);
}

TEST(QtCanvas, TextSitsOnAnOpaqueBackgroundOfTheBrushColour) {
    QtCanvas canvas;
    canvas.setPenColour(Colour::blue);
    canvas.setBrushColour(Colour::blue);
    // Fills the picture blue, so that drawnBox with a blue background finds just the text and the
    // yellow behind it.
    canvas.Rectangle(0, 0, 500, 300);
    canvas.setBrushColour(Colour::yellow);
    canvas.textOut(50, 100, "Game Paused", "msserif", 50, Colour::black);

    const QRect box = drawnBox(canvas.image(), Colour::blue);
    EXPECT_EQ(box.topLeft(), QPoint(50, 100));
    // 50 points at 96 dots per inch is about 67 pixels of type.
    EXPECT_GE(box.height(), 60);
    EXPECT_LE(box.height(), 110);
    EXPECT_GT(box.width(), 250);
    // The text's top-left pixel is background of the current brush colour, not ink.
    EXPECT_EQ(at(canvas, 50, 100), Colour::yellow);
    int black = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            black += at(canvas, x, y) == Colour::black;
        }
    }
    // More than 500 black pixels shows that glyphs were drawn over the yellow, not just the
    // background.
    EXPECT_GT(black, 500);
    // The text leaves the pen and brush alone: a rectangle drawn next still uses them.
    canvas.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(at(canvas, 10, 10), Colour::blue);
    EXPECT_EQ(at(canvas, 15, 15), Colour::yellow);
}

// A game in full swing, saved as a picture anyone can look at in the build tree.
TEST(QtCanvasArena, BusySceneIsSavedAsAPicture) {
    TGameState state = startOfGame();
    state.carheading = 10;
    state.holesize = 20;
    state.holex = 380;
    state.holey = 220;
    state.ballon = true;
    state.ballx = 330.5;
    state.bally = 190.0;
    state.cars[1] = carAt(120, 60, 20, Colour::red);
    state.cars[2] = carAt(400, 40, 40, Colour::lime);
    state.cars[3] = carAt(200, 250, 60, Colour::blue);
    state.cars[4] = carAt(60, 200, 0, Colour::navy);
    state.cars[5] = carAt(470, 130, 60, Colour::purple);
    state.cars[6] = carAt(496, 280, 20, Colour::red);
    state.cars[7] = carAt(300, 100, 0, Colour::lime);
    state.cars[7].active = false;
    QtCanvas canvas;
    display(state, canvas);

    const QString path = QStringLiteral(VELTRIX_BUSY_ARENA_PNG);
    // Removed first, so the exists check and the reload prove that this run wrote the file.
    QFile::remove(path);
    ASSERT_TRUE(canvas.image().save(path, "PNG"));
    ASSERT_TRUE(QFile::exists(path));
    const QImage reloaded(path);
    ASSERT_FALSE(reloaded.isNull());
    EXPECT_EQ(reloaded.size(), QSize(500, 300));
    // The reloaded picture is converted to 32-bit RGB before comparing, so it matches the canvas
    // pixel for pixel whatever format the PNG loader returns.
    EXPECT_EQ(reloaded.convertToFormat(QImage::Format_RGB32), canvas.image());
    // The ring at (380, 220) shows its white centre among the busy scene.
    EXPECT_EQ(at(canvas, 380, 220), Colour::white);
    EXPECT_EQ(at(canvas, 300, 100), Colour::yellow);
}

}  // namespace
