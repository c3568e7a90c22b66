// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes every canvas can draw from the others.
#include "draw/canvas.h"

#include <cstdint>

#include "draw/car_shape.h"

void Canvas::uprightCar(int x, int y, int s, int c, ColourValue colour) {
    drawCar(*this, x, y, s, c, colour, [](std::int32_t v) { return v; });
}
