// SPDX-License-Identifier: GPL-3.0-or-later
// The arena's shapes, their geometry, colours and order, checked call by call.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/display.h"
#include "tests/draw/arena_scenes.h"
#include "tests/draw/recording_canvas.h"

namespace {

// The yellow 500 by 300 field with a black pen, drawn first in every scene.
RecordedShape field() {
    return {ShapeKind::rectangle, Colour::black, Colour::yellow, {{0, 0}, {500, 300}}};
}

// Ring, markers: pen and brush of one colour.
RecordedShape disc(ColourValue colour, int x1, int y1, int x2, int y2) {
    return {ShapeKind::ellipse, colour, colour, {{x1, y1}, {x2, y2}}};
}

RecordedShape ball(int x1, int y1, int x2, int y2) {
    return {ShapeKind::ellipse, Colour::black, Colour::fuchsia, {{x1, y1}, {x2, y2}}};
}

// A car's body is one polygon, and EXPECT_EQ compares its corners in the order display gives them,
// so a rotated listing of the same corners fails.
RecordedShape body(ColourValue colour, std::vector<CanvasPoint> corners) {
    return {ShapeKind::polygon, colour, colour, std::move(corners)};
}

// The player at (250, 150) heading up is 8 wide and 16 tall, x 246 to 254 and y 142 to 158; its
// marker sits just below the centre, behind the car.
const RecordedShape playerAtStart =
    body(Colour::black, {{246, 142}, {254, 142}, {254, 158}, {246, 158}});
const RecordedShape playerMarkerAtStart = disc(Colour::white, 248, 150, 252, 154);

// One case: a name, the changes made to startOfGame's state, and every shape expected, in drawing
// order.
struct Scene {
    std::string name;
    std::function<void(TGameState&)> setUp;
    std::vector<RecordedShape> expected;
};

// Lets gtest show a failing case by its name rather than by its bytes.
void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

class DisplayScene : public testing::TestWithParam<Scene> {};

// Any extra, missing or reordered shape fails, and no scene may draw text.
TEST_P(DisplayScene, DrawsExactlyTheseShapesInOrder) {
    TGameState state = startOfGame();
    GetParam().setUp(state);
    RecordingCanvas canvas;
    display(state, canvas);
    EXPECT_EQ(canvas.shapes, GetParam().expected);
    EXPECT_TRUE(canvas.texts.empty());
}

// The headings seen here are 0 up, 20 right, 40 down and 60 left, and red, lime and blue bodies
// get aqua, fuchsia and yellow markers. In the ring cases the maroon disc around (200, 100) has
// radius holesize, and the white centre has radius holesize minus 15: none at 15, 1 at 16, 5 at
// 20.
const Scene scenes[] = {
    {"EmptyArena", [](TGameState&) {}, {field(), playerAtStart, playerMarkerAtStart}},
    {"ComputerCarHeadingRight",
     [](TGameState& s) { s.cars[1] = carAt(100, 50, 20, Colour::red); },
     {field(), playerAtStart, playerMarkerAtStart,
      body(Colour::red, {{108, 46}, {108, 54}, {92, 54}, {92, 46}}),
      disc(Colour::aqua, 100, 48, 104, 52)}},
    // The marker sits in front of a car going left or right and behind one going up or down.
    {"ComputerCarsInTheOtherDirections",
     [](TGameState& s) {
         // Each car's body spans 16 pixels along its heading and 8 across, centred on its
         // position.
         s.cars[1] = carAt(300, 200, 0, Colour::lime);
         s.cars[2] = carAt(50, 250, 40, Colour::blue);
         s.cars[3] = carAt(400, 100, 60, Colour::navy);
     },
     {field(), playerAtStart, playerMarkerAtStart,
      body(Colour::lime, {{296, 192}, {304, 192}, {304, 208}, {296, 208}}),
      disc(Colour::fuchsia, 298, 200, 302, 204),
      body(Colour::blue, {{54, 258}, {46, 258}, {46, 242}, {54, 242}}),
      disc(Colour::yellow, 48, 246, 52, 250),
      body(Colour::navy, {{392, 104}, {392, 96}, {408, 96}, {408, 104}}),
      disc(0x7FFFFF, 396, 98, 400, 102)}},
    {"NoRingAtSizeZero", [](TGameState& s) { s.holesize = 0; },
     {field(), playerAtStart, playerMarkerAtStart}},
    {"PlainDiscAtSizeFifteen", [](TGameState& s) { s.holesize = 15; },
     {field(), disc(Colour::maroon, 185, 85, 215, 115), playerAtStart, playerMarkerAtStart}},
    {"WhiteCentreOfRadiusOneAtSizeSixteen", [](TGameState& s) { s.holesize = 16; },
     {field(), disc(Colour::maroon, 184, 84, 216, 116), disc(Colour::white, 199, 99, 201, 101),
      playerAtStart, playerMarkerAtStart}},
    {"FullRing", [](TGameState& s) { s.holesize = 20; },
     {field(), disc(Colour::maroon, 180, 80, 220, 120), disc(Colour::white, 195, 95, 205, 105),
      playerAtStart, playerMarkerAtStart}},
    // 96.5 and 106.5 go to the even neighbours 96 and 106.
    {"BallBoxRoundsHalvesToEven",
     [](TGameState& s) {
         // The ball's box is its centre plus or minus 5, 96.5 to 106.5 and 35.25 to 45.25, which
         // round to 96, 106, 35 and 45.
         s.ballon = true;
         s.ballx = 101.5;
         s.bally = 40.25;
     },
     {field(), ball(96, 35, 106, 45), playerAtStart, playerMarkerAtStart}},
    {"PlayerHeadingRight", [](TGameState& s) { s.carheading = 20; },
     {field(), body(Colour::black, {{258, 146}, {258, 154}, {242, 154}, {242, 146}}),
      disc(Colour::white, 250, 148, 254, 152)}},
    // At heading 10 the sine and cosine are both 0.7071; every corner is rounded.
    {"PlayerHeadingDiagonal", [](TGameState& s) { s.carheading = 10; },
     {field(), body(Colour::black, {{253, 142}, {258, 147}, {247, 158}, {242, 153}}),
      disc(Colour::white, 249, 149, 253, 153)}},
    {"OnlyActiveSlotsUpToCarcount",
     [](TGameState& s) {
         // Only slots 1 to 3 are looked at: slot 2 is skipped as inactive and slot 4 lies past
         // carcount, so only the red and lime cars are drawn.
         s.carcount = 3;
         s.cars[1] = carAt(100, 50, 20, Colour::red);
         s.cars[2] = carAt(200, 50, 20, Colour::purple);
         s.cars[2].active = false;
         s.cars[3] = carAt(300, 200, 0, Colour::lime);
         s.cars[4] = carAt(400, 200, 0, Colour::blue);
     },
     {field(), playerAtStart, playerMarkerAtStart,
      body(Colour::red, {{108, 46}, {108, 54}, {92, 54}, {92, 46}}),
      disc(Colour::aqua, 100, 48, 104, 52),
      body(Colour::lime, {{296, 192}, {304, 192}, {304, 208}, {296, 208}}),
      disc(Colour::fuchsia, 298, 200, 302, 204)}},
    {"NoComputerCarsWhenCarcountIsZero",
     [](TGameState& s) {
         // With carcount 0, even an active car in slot 1 is not drawn.
         s.carcount = 0;
         s.cars[1] = carAt(100, 50, 20, Colour::red);
     },
     {field(), playerAtStart, playerMarkerAtStart}},
    // All on one spot: the ring first, then the ball, the player and the computer car on top.
    {"CarsOverPlayerOverBallOverRing",
     [](TGameState& s) {
         // Ring, ball, player and computer car share the centre (250, 150), so only the drawing
         // order decides what shows on top.
         s.holesize = 20;
         s.holex = 250;
         s.holey = 150;
         s.ballon = true;
         s.ballx = 250.0;
         s.bally = 150.0;
         s.cars[5] = carAt(250, 150, 20, Colour::red);
     },
     {field(), disc(Colour::maroon, 230, 130, 270, 170), disc(Colour::white, 245, 145, 255, 155),
      ball(245, 145, 255, 155), playerAtStart, playerMarkerAtStart,
      body(Colour::red, {{258, 146}, {258, 154}, {242, 154}, {242, 146}}),
      disc(Colour::aqua, 250, 148, 254, 152)}},
};

// Each scene's name becomes its test name, so names must stay unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Arena, DisplayScene, testing::ValuesIn(scenes),
                         [](const testing::TestParamInfo<Scene>& info) { return info.param.name; });

// A body colour and the marker colour it should get.
struct MarkerColour {
    ColourValue body;
    ColourValue marker;
};

void PrintTo(const MarkerColour& colours, std::ostream* out) {
    *out << std::hex << colours.body << " gets " << colours.marker;
}

// Indexes by the case's position, so this list must follow the order of the values given to the
// suite below.
std::string markerCaseName(const testing::TestParamInfo<MarkerColour>& info) {
    static const char* const bodies[] = {"BlackBody", "RedBody", "LimeBody", "BlueBody"};
    return bodies[info.index];
}

class MarkerColourTest : public testing::TestWithParam<MarkerColour> {};

// The player's car and the computer cars take the marker colour the same way.
TEST_P(MarkerColourTest, IsTheInverseOfTheBody) {
    // Player and one computer car share one colour; with nothing else on the field the shapes are
    // the field, the player's body and marker, then the car's body and marker.
    TGameState state = startOfGame();
    state.carcolour = GetParam().body;
    state.cars[1] = carAt(100, 50, 20, GetParam().body);
    RecordingCanvas canvas;
    display(state, canvas);

    ASSERT_EQ(canvas.shapes.size(), 5u);
    // Shapes 2 and 4 are the markers, and 1 and 3 the bodies just before them.
    for (const std::size_t marker : {std::size_t{2}, std::size_t{4}}) {
        EXPECT_EQ(canvas.shapes[marker - 1].brush, GetParam().body);
        EXPECT_EQ(canvas.shapes[marker].kind, ShapeKind::ellipse);
        EXPECT_EQ(canvas.shapes[marker].pen, GetParam().marker);
        EXPECT_EQ(canvas.shapes[marker].brush, GetParam().marker);
    }
}

// Four pairs, in the order of the four names in markerCaseName.
INSTANTIATE_TEST_SUITE_P(Cars, MarkerColourTest,
                         testing::Values(MarkerColour{Colour::black, Colour::white},
                                         MarkerColour{Colour::red, Colour::aqua},
                                         MarkerColour{Colour::lime, Colour::fuchsia},
                                         MarkerColour{Colour::blue, Colour::yellow}),
                         markerCaseName);

}  // namespace
