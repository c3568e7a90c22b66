// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the arena: the field, the ring, the ball and every car, back to front.
#include "draw/display.h"

#include <algorithm>
#include <array>

#include "draw/car_shape.h"
#include "game/directions.h"
#include "game/rounding.h"

void display(const TGameState& state, Canvas& canvas) {
    // The field; its black outline is the arena's border.
    canvas.setPenColour(Colour::black);
    canvas.setBrushColour(Colour::yellow);
    canvas.Rectangle(0, 0, ArenaSize::width, ArenaSize::height);

    // The target ring: a maroon disc, with a white centre once it has grown past 15.
    const int r = state.holesize;
    if (r > 0) {
        canvas.setPenColour(Colour::maroon);
        canvas.setBrushColour(Colour::maroon);
        canvas.Ellipse(state.holex - r, state.holey - r, state.holex + r, state.holey + r);
        if (r > 15) {
            canvas.setPenColour(Colour::white);
            canvas.setBrushColour(Colour::white);
            canvas.Ellipse(state.holex - r + 15, state.holey - r + 15, state.holex + r - 15,
                           state.holey + r - 15);
        }
    }

    // The ball is the only shape besides the field with an outline of its own colour.
    if (state.ballon) {
        canvas.setPenColour(Colour::black);
        canvas.setBrushColour(Colour::fuchsia);
        canvas.Ellipse(Round(state.ballx - 5), Round(state.bally - 5), Round(state.ballx + 5),
                       Round(state.bally + 5));
    }

    drawCar(canvas, state.carx, state.cary, msin(state.carheading), mcos(state.carheading),
            state.carcolour, [](double v) { return Round(v); });

    // The levels keep carcount at CarSlots::mostInPlay or below; the bound only guards the slots.
    const int last = std::min(state.carcount, CarSlots::count);
    for (int n = 1; n <= last; ++n) {
        const TCar& car = state.cars[n];
        if (car.active) {
            canvas.uprightCar(car.x, car.y, mrsin(car.dir), mrcos(car.dir), car.colour);
        }
    }
}
