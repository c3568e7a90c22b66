// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes cut by the picture's edges: each kind of shape, at every heading and at every offset
// across each of the four edges, shows exactly the pixels of the same shape painted whole on a
// larger picture and then cut.
#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/full_field.h"
#include "draw/car_shape.h"
#include "draw/display.h"
#include "draw/qt_canvas.h"
#include "game/directions.h"
#include "tests/draw/arena_scenes.h"
#include "tests/draw/reference_canvas.h"

namespace {

// Wider than any shape below, the banner's text included.
constexpr int wholeMargin = 200;

// Both pictures are RGB32; rows are compared whole first, as almost all of them are equal.
int differingPixels(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return expected.width() * expected.height();
    }
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* const a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* const e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        if (std::equal(e, e + expected.width(), a)) {
            continue;
        }
        for (int x = 0; x < expected.width(); ++x) {
            wrong += a[x] != e[x];
        }
    }
    return wrong;
}

// Draws one shape of a kind with its centre at (x, y), at a heading of 0 to 3 quarter turns
// for the shapes that have one.
using DrawAt = std::function<void(Canvas&, int x, int y, int heading)>;

struct ShapeKind {
    const char* name;
    int headings;
    DrawAt draw;
};

void field(Canvas& canvas) {
    canvas.setPenColour(Colour::black);
    canvas.setBrushColour(Colour::yellow);
    canvas.Rectangle(0, 0, 500, 300);
}

const std::vector<ShapeKind>& shapeKinds() {
    static const std::vector<ShapeKind> kinds{
        // The field moved by the offset from the edge nearest (x, y).
        {"field", 1,
         [](Canvas& canvas, int x, int y, int) {
             const int dx = x == 250 ? 0 : x < 250 ? x : x - 500;
             const int dy = y == 150 ? 0 : y < 150 ? y : y - 300;
             canvas.setPenColour(Colour::black);
             canvas.setBrushColour(Colour::yellow);
             canvas.Rectangle(dx, dy, 500 + dx, 300 + dy);
         }},
        {"rectangle", 2,
         [](Canvas& canvas, int x, int y, int heading) {
             field(canvas);
             canvas.setPenColour(Colour::blue);
             canvas.setBrushColour(Colour::lime);
             const int w = heading == 0 ? 9 : 17;
             const int h = heading == 0 ? 17 : 9;
             canvas.Rectangle(x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h);
         }},
        {"ring", 1,
         [](Canvas& canvas, int x, int y, int) {
             TGameState state = startOfGame();
             state.holesize = 20;
             state.holex = x;
             state.holey = y;
             display(state, canvas);
         }},
        {"ball", 1,
         [](Canvas& canvas, int x, int y, int) {
             TGameState state = startOfGame();
             state.ballon = true;
             state.ballx = x + 0.5;
             state.bally = y;
             display(state, canvas);
         }},
        {"flat ellipse", 2,
         [](Canvas& canvas, int x, int y, int heading) {
             field(canvas);
             canvas.setPenColour(Colour::black);
             canvas.setBrushColour(Colour::fuchsia);
             const int w = heading == 0 ? 30 : 3;
             const int h = heading == 0 ? 3 : 30;
             canvas.Ellipse(x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h);
         }},
        {"slanted polygon", 4,
         [](Canvas& canvas, int x, int y, int heading) {
             field(canvas);
             canvas.setPenColour(Colour::navy);
             canvas.setBrushColour(Colour::aqua);
             const int s = mrsin(heading * 20);
             const int c = mrcos(heading * 20);
             // A kite leaning a different way at each heading.
             const std::array<CanvasPoint, 4> corners{{{x - 9 * c + 3 * s, y - 9 * s - 3 * c},
                                                       {x + 5 * s + 2 * c, y - 5 * c + 2 * s},
                                                       {x + 9 * c, y + 9 * s},
                                                       {x - 7 * s, y + 7 * c}}};
             canvas.Polygon(corners);
         }},
        {"computer car", 4,
         [](Canvas& canvas, int x, int y, int heading) {
             TGameState state = startOfGame();
             state.cars[1] = carAt(x, y, heading * 20, Colour::red);
             display(state, canvas);
         }},
        {"player car", 16,
         [](Canvas& canvas, int x, int y, int heading) {
             TGameState state = startOfGame();
             state.carheading = heading * 5;
             state.carx = x + 0.3;
             state.cary = y - 0.4;
             state.carcolour = Colour::purple;
             display(state, canvas);
         }},
        {"text", 1,
         [](Canvas& canvas, int x, int y, int) {
             field(canvas);
             canvas.setBrushColour(Colour::yellow);
             canvas.textOut(x - 150, y - 35, "Game Paused", "msserif", 50, Colour::black);
         }},
    };
    return kinds;
}

struct EdgePlace {
    const char* name;
    int x;
    int y;
    bool horizontal;  // the offset moves the shape along x
};

constexpr std::array<EdgePlace, 4> edges{{{"left", 0, 150, true},
                                          {"right", 500, 150, true},
                                          {"top", 250, 0, false},
                                          {"bottom", 250, 300, false}}};

// The shapes painted whole and then cut: at 1x the plain way, and at a device pixel ratio by the
// canvas itself at that ratio, both on a picture with a margin wide enough that nothing is cut.
class WholeShapes {
public:
    explicit WholeShapes(double ratio) {
        if (ratio == 1) {
            plain_.emplace(wholeMargin);
        } else {
            scaled_.emplace(wholeMargin);
            scaled_->setDevicePixelRatio(ratio);
        }
    }
    Canvas& canvas() { return plain_ ? static_cast<Canvas&>(*plain_) : *scaled_; }
    QImage image() const { return plain_ ? plain_->image() : scaled_->image(); }

private:
    std::optional<ReferenceCanvas> plain_;
    std::optional<QtCanvas> scaled_;
};

// Whitens the whole picture, margin and all, so that a case starts from what a new canvas shows.
void blank(Canvas& canvas) {
    canvas.setPenColour(Colour::white);
    canvas.setBrushColour(Colour::white);
    canvas.Rectangle(-wholeMargin, -wholeMargin, 500 + wholeMargin, 300 + wholeMargin);
}

// Every kind at every heading, its centre at offsets -12 to 12 across each edge: the cases whose
// picture differs from the shape painted whole, by kind.
void expectShapesCutCleanly(double ratio) {
    QtCanvas canvas;
    canvas.setDevicePixelRatio(ratio);
    WholeShapes whole(ratio);
    for (const ShapeKind& kind : shapeKinds()) {
        int cases = 0;
        int wrongCases = 0;
        int wrongPixels = 0;
        std::ostringstream firstWrong;
        for (int heading = 0; heading < kind.headings; ++heading) {
            for (const EdgePlace& edge : edges) {
                for (int offset = -12; offset <= 12; ++offset) {
                    const int x = edge.x + (edge.horizontal ? offset : 0);
                    const int y = edge.y + (edge.horizontal ? 0 : offset);
                    blank(canvas);
                    blank(whole.canvas());
                    kind.draw(canvas, x, y, heading);
                    kind.draw(whole.canvas(), x, y, heading);
                    const int wrong = differingPixels(canvas.image(), whole.image());
                    ++cases;
                    if (wrong > 0) {
                        if (wrongCases++ == 0) {
                            firstWrong << "; the first at heading " << heading << ", " << edge.name
                                       << " edge, offset " << offset << ": " << wrong
                                       << " pixels";
                        }
                        wrongPixels += wrong;
                    }
                }
            }
        }
        std::cout << "at " << ratio << "x, " << kind.name << ": " << wrongCases << " of " << cases
                  << " cases differ (" << wrongPixels << " pixels)\n";
        EXPECT_EQ(wrongCases, 0) << "at " << ratio << "x, " << kind.name << ": " << wrongCases
                                 << " of " << cases << " cases differ" << firstWrong.str();
    }
}

TEST(QtCanvasEdges, ShapesCutByEachEdgeAreTheWholeShapeCut) {
    expectShapesCutCleanly(1);
}

TEST(QtCanvasEdges, ShapesCutByEachEdgeAreTheWholeShapeCutAtEveryScale) {
    for (const double ratio : {1.25, 1.5, 2.0}) {
        expectShapesCutCleanly(ratio);
    }
}

// The benchmark's busy field, every frame of a long run: cars come and go across every edge.
TEST(QtCanvasEdges, EveryFrameOfTheBusyFieldShowsShapesWhole) {
    FullField field;
    QtCanvas canvas;
    ReferenceCanvas whole(wholeMargin);
    long wrongPixels = 0;
    int wrongFrames = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        field.tick();
        display(field.state(), canvas);
        display(field.state(), whole);
        const int wrong = differingPixels(canvas.image(), whole.image());
        wrongPixels += wrong;
        wrongFrames += wrong > 0;
    }
    std::cout << "busy field: " << wrongFrames << " of 3000 frames differ (" << wrongPixels
              << " pixels)\n";
    EXPECT_EQ(wrongPixels, 0) << "in " << wrongFrames << " frames";
    EXPECT_TRUE(field.isFull());
}

}  // namespace
