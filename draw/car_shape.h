// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a car on the canvas: its body as a four-cornered polygon and its marker.
#pragma once

#include <array>

#include "draw/canvas.h"

// A car is 8 pixels across and 16 along its heading (s, c), centred on (x, y), with a small
// marker in the inverse colour offset by (+2s, +2c). The player's car passes its sines as they
// are and rounds every coordinate; the computer cars pass whole numbers, which need no rounding.
template <typename Number, typename ToPixel>
void drawCar(Canvas& canvas, Number x, Number y, Number s, Number c, ColourValue colour,
             ToPixel pixel) {
    const std::array<CanvasPoint, 4> corners{{
        {pixel(x - 4 * c + 8 * s), pixel(y - 4 * s - 8 * c)},
        {pixel(x + 4 * c + 8 * s), pixel(y + 4 * s - 8 * c)},
        {pixel(x + 4 * c - 8 * s), pixel(y + 4 * s + 8 * c)},
        {pixel(x - 4 * c - 8 * s), pixel(y - 4 * s + 8 * c)},
    }};
    canvas.setPenColour(colour);
    canvas.setBrushColour(colour);
    canvas.Polygon(corners);

    const ColourValue marker = Colour::white - colour;
    const int mx = pixel(x + 2 * s);
    const int my = pixel(y + 2 * c);
    canvas.setPenColour(marker);
    canvas.setBrushColour(marker);
    canvas.Ellipse(mx - 2, my - 2, mx + 2, my + 2);
}
