// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas against the plain way of painting every shape with its own QPainter: every car
// heading, marker, ring size, ball position, edge of the picture and whole games, pixel for pixel.
// Where an edge of the picture cuts a shape, the reference paints it whole on a larger picture and
// cuts it afterwards; elsewhere the plain reference and the whole one are the same.
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "sim/headless_game.h"
#include "tests/draw/arena_scenes.h"
#include "tests/draw/reference_canvas.h"

namespace {

// Equal pictures, or a failure that says how many pixels differ and where the first one is.
testing::AssertionResult samePicture(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << "the pictures differ in size";
    }
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (wrong++ == 0) {
                    first << "(" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y)
                          << " instead of " << expected.pixel(x, y);
                }
            }
        }
    }
    if (wrong == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << wrong << " pixels differ; the first, " << first.str();
}

// The reference's margin for shapes the picture's edges cut: wider than any shape here.
constexpr int wholeShapes = 200;

// The same drawing on both canvases, then their pictures compared; the reference paints on a
// picture of the given margin.
testing::AssertionResult paintsLikeTheReference(const std::function<void(Canvas&)>& draw,
                                                int margin = 0) {
    QtCanvas canvas;
    ReferenceCanvas reference(margin);
    draw(canvas);
    draw(reference);
    return samePicture(canvas.image(), reference.image());
}

testing::AssertionResult displaysLikeTheReference(const TGameState& state, int margin = 0) {
    return paintsLikeTheReference([&](Canvas& canvas) { display(state, canvas); }, margin);
}

constexpr std::array<ColourValue, 5> bodyColours{Colour::red, Colour::lime, Colour::blue,
                                                  Colour::navy, Colour::purple};

// Rounding of each corner depends on where the car stands between pixels, so every heading is
// tried at whole, half and odd positions, and across each edge of the picture.
TEST(QtCanvasPixels, PlayerCarAtEveryHeading) {
    const double positions[][2] = {{250.0, 150.0}, {250.5, 150.5}, {120.3, 60.7},
                                   {377.75, 211.25}, {1.4, 298.6}, {498.5, 2.5}};
    for (int heading = 0; heading <= 80; ++heading) {
        for (const auto& position : positions) {
            TGameState state = startOfGame();
            state.carheading = heading;
            state.carx = position[0];
            state.cary = position[1];
            state.carcolour = bodyColours[static_cast<std::size_t>(heading) % bodyColours.size()];
            const bool nearAnEdge = position[0] < 20 || position[0] > 480 ||
                                    position[1] < 20 || position[1] > 280;
            EXPECT_TRUE(displaysLikeTheReference(state, nearAnEdge ? wholeShapes : 0))
                << "heading " << heading << " at " << position[0] << ", " << position[1];
        }
    }
}

// Body and marker of a computer car in each direction, inside and across every edge.
TEST(QtCanvasPixels, ComputerCarsInsideAndAcrossEveryEdge) {
    const int xs[] = {-13, -9, -5, -4, -3, -1, 0, 1, 3, 4, 5, 9, 250, 490, 494, 495, 496,
                      498, 499, 500, 503, 504, 505, 509, 513};
    const int ys[] = {-13, -9, -8, -7, -5, -3, 0, 2, 7, 8, 9, 150, 290, 291, 292, 293, 295,
                      298, 299, 300, 301, 307, 308, 309, 313};
    int n = 0;
    for (const int dir : {0, 20, 40, 60}) {
        for (const int x : xs) {
            for (const int y : ys) {
                TGameState state = startOfGame();
                state.cars[1] = carAt(x, y, dir, bodyColours[n++ % bodyColours.size()]);
                const bool inside = x >= 9 && x <= 491 && y >= 9 && y <= 291;
                EXPECT_TRUE(displaysLikeTheReference(state, inside ? 0 : wholeShapes))
                    << "dir " << dir << " at " << x << ", " << y;
            }
        }
    }
}

// A canvas that has drawn a car of a heading before copies the next ones from its sprite: each
// heading on one warm canvas, near and across the edges, in every body colour.
TEST(QtCanvasPixels, ComputerCarsOnAWarmCanvas) {
    const int xs[] = {4, 9, 12, 13, 14, 15, 16, 100, 250, 483, 484, 485, 486, 487, 490, 495};
    const int ys[] = {4, 9, 12, 13, 14, 15, 16, 150, 283, 284, 285, 286, 287, 290, 295};
    QtCanvas canvas;
    ReferenceCanvas reference(wholeShapes);
    int n = 0;
    for (const int dir : {0, 20, 40, 60}) {
        for (const int x : xs) {
            for (const int y : ys) {
                TGameState state = startOfGame();
                state.cars[1] = carAt(250, 150, dir, bodyColours[n % bodyColours.size()]);
                state.cars[2] = carAt(x, y, dir, bodyColours[++n % bodyColours.size()]);
                display(state, canvas);
                display(state, reference);
                EXPECT_TRUE(samePicture(canvas.image(), reference.image()))
                    << "dir " << dir << " at " << x << ", " << y;
            }
        }
    }
}

// Away from the edges, a computer car copied from its sprite is the car QPainter paints: every
// heading and body colour, at positions spread over the field, on one canvas that keeps its
// sprites from car to car, against the plain reference.
TEST(QtCanvasPixels, CarSpritesAwayFromTheEdgesAreTheCarsQPainterPaints) {
    QtCanvas canvas;
    ReferenceCanvas reference;
    int n = 0;
    for (const int dir : {0, 20, 40, 60}) {
        for (const ColourValue colour : bodyColours) {
            TGameState state = startOfGame();
            state.carcount = 95;
            for (int k = 1; k < 95; ++k, ++n) {
                state.cars[k] = carAt(10 + (n * 37) % 481, 10 + (n * 53) % 281, dir, colour);
            }
            display(state, canvas);
            display(state, reference);
            EXPECT_TRUE(samePicture(canvas.image(), reference.image()))
                << "dir " << dir << ", colour " << std::hex << colour;
        }
    }
}

// Cars overlapping each other and the player: later ones cover earlier ones.
TEST(QtCanvasPixels, OverlappingCarsCoverInOrder) {
    TGameState state = startOfGame();
    state.carcount = 95;
    for (int n = 1; n < 95; ++n) {
        state.cars[n] = carAt(230 + (n * 7) % 41, 130 + (n * 11) % 43, (n % 4) * 20,
                              bodyColours[static_cast<std::size_t>(n) % bodyColours.size()]);
    }
    EXPECT_TRUE(displaysLikeTheReference(state));
}

TEST(QtCanvasPixels, RingAtEverySize) {
    const int centres[][2] = {{200, 100}, {20, 279}, {479, 20}, {3, 4}, {497, 296}, {250, 0}};
    for (int size = 1; size <= 20; ++size) {
        for (const auto& centre : centres) {
            TGameState state = startOfGame();
            state.holesize = size;
            state.holex = centre[0];
            state.holey = centre[1];
            EXPECT_TRUE(displaysLikeTheReference(state))
                << "size " << size << " at " << centre[0] << ", " << centre[1];
        }
    }
}

TEST(QtCanvasPixels, BallAtFractionalPositions) {
    for (int eighthX = 0; eighthX <= 16; ++eighthX) {
        for (int eighthY = 0; eighthY <= 16; eighthY += 4) {
            TGameState state = startOfGame();
            state.ballon = true;
            state.ballx = 100.0 + eighthX / 8.0;
            state.bally = 60.0 + eighthY / 8.0;
            EXPECT_TRUE(displaysLikeTheReference(state)) << state.ballx << ", " << state.bally;
        }
    }
    const double edges[][2] = {{0.0, 0.0}, {2.5, 297.5}, {499.9, 150.0}, {-3.0, 150.0},
                               {250.0, 303.5}, {500.0, 300.0}};
    for (const auto& edge : edges) {
        TGameState state = startOfGame();
        state.ballon = true;
        state.ballx = edge[0];
        state.bally = edge[1];
        EXPECT_TRUE(displaysLikeTheReference(state)) << edge[0] << ", " << edge[1];
    }
}

// A flat ellipse reaches past the ends of its box; every size up to 48 either way, in the
// middle of the picture and across its corner.
TEST(QtCanvasPixels, EllipsesAndRectanglesOfEverySize) {
    for (int w = 1; w <= 48; ++w) {
        for (int h = 1; h <= 48; ++h) {
            for (const int at : {200, -h / 2}) {
                EXPECT_TRUE(paintsLikeTheReference([&](Canvas& canvas) {
                    canvas.setPenColour(Colour::black);
                    canvas.setBrushColour(Colour::fuchsia);
                    canvas.Ellipse(at, at / 2, at + w, at / 2 + h);
                    canvas.Rectangle(at + 100, at / 2 + 50, at + 100 + w, at / 2 + 50 + h);
                })) << w << " x " << h << " at " << at;
            }
        }
    }
}

// Every frame of two long games, one of them Non Stop: whatever the rules put on the field.
TEST(QtCanvasPixels, EveryFrameOfLongGames) {
    for (const bool nonstop : {false, true}) {
        HeadlessGame game(nonstop ? 9 : 7, nonstop);
        QtCanvas canvas;
        ReferenceCanvas reference(wholeShapes);
        int wrongFrames = 0;
        for (int tick = 0; tick < 3000; ++tick) {
            game.play(1, [](std::int32_t, std::int32_t, std::int64_t) {});
            display(game.state(), canvas);
            display(game.state(), reference);
            const testing::AssertionResult same = samePicture(canvas.image(), reference.image());
            if (!same && wrongFrames++ < 3) {
                ADD_FAILURE() << "tick " << tick << (nonstop ? " (Non Stop)" : "") << ": "
                              << same.message();
            }
        }
        EXPECT_EQ(wrongFrames, 0);
        // The run must have filled the field to mean much.
        EXPECT_GT(game.summary().highestLevel, 2);
    }
}

// Any shape the canvas offers, of any size and colours, anywhere in or out of the picture.
TEST(QtCanvasPixels, ShapesOfEverySizeAndColourAnywhere) {
    std::mt19937 random(2024);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<std::function<void(Canvas&)>> shapes;
        for (int n = 0; n < 25; ++n) {
            const auto pen = static_cast<ColourValue>(between(0, 0xFFFFFF));
            const auto brush = between(0, 2) == 0 ? pen : static_cast<ColourValue>(between(0, 0xFFFFFF));
            const int x1 = between(-60, 540);
            const int y1 = between(-60, 340);
            const int x2 = x1 + between(-2, 60);
            const int y2 = y1 + between(-2, 60);
            const int kind = between(0, 3);
            shapes.push_back([=](Canvas& canvas) {
                canvas.setPenColour(pen);
                canvas.setBrushColour(brush);
                if (kind == 0) {
                    canvas.Rectangle(x1, y1, x2, y2);
                } else if (kind == 1) {
                    canvas.Ellipse(x1, y1, x2, y2);
                } else if (kind == 2) {
                    // An upright box given as a polygon, from any corner, either way round.
                    const CanvasPoint box[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
                    const CanvasPoint backwards[] = {{x2, y2}, {x2, y1}, {x1, y1}, {x1, y2}};
                    canvas.Polygon((x1 + y1) % 2 == 0 ? std::span<const CanvasPoint>(box)
                                                      : std::span<const CanvasPoint>(backwards));
                } else {
                    const CanvasPoint slanted[] = {{x1, y1}, {x2, y1 + 7}, {x2 - 5, y2}, {x1 + 3, y2 - 9}};
                    canvas.Polygon(slanted);
                }
            });
        }
        EXPECT_TRUE(paintsLikeTheReference(
            [&](Canvas& canvas) {
                for (const auto& shape : shapes) {
                    shape(canvas);
                }
            },
            wholeShapes))
            << "round " << round;
    }
}

// The pause banner over a busy arena, then more shapes over the banner, with the picture read
// in between as the window does.
TEST(QtCanvasPixels, TextBetweenShapesAndReadsInBetween) {
    TGameState state = startOfGame();
    state.holesize = 20;
    state.ballon = true;
    state.ballx = 260.5;
    state.bally = 120.0;
    state.cars[1] = carAt(100, 120, 20, Colour::red);
    state.cars[2] = carAt(130, 110, 40, Colour::blue);
    const auto draw = [&](Canvas& canvas, const std::function<void()>& read) {
        display(state, canvas);
        read();
        canvas.setBrushColour(Colour::yellow);
        canvas.textOut(50, 100, "Game Paused", "msserif", 50, Colour::black);
        read();
        canvas.setPenColour(Colour::lime);
        canvas.setBrushColour(Colour::lime);
        canvas.Ellipse(90, 100, 110, 120);
        const CanvasPoint box[] = {{60, 100}, {68, 100}, {68, 116}, {60, 116}};
        canvas.Polygon(box);
    };
    QtCanvas canvas;
    ReferenceCanvas reference;
    std::vector<QImage> seen;
    draw(canvas, [&] { seen.push_back(canvas.image().copy()); });
    std::vector<QImage> expected;
    draw(reference, [&] { expected.push_back(reference.image().copy()); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(samePicture(seen[0], expected[0]));
    EXPECT_TRUE(samePicture(seen[1], expected[1]));
    EXPECT_TRUE(samePicture(canvas.image(), reference.image()));
}

}  // namespace
