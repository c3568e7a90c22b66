// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the arena is painted on: exactly the shapes and text the game draws.
#pragma once

#include <span>
#include <string_view>

#include "game/colour.h"

// One corner of a polygon, in arena pixels.
struct CanvasPoint {
    int x = 0;
    int y = 0;

    bool operator==(const CanvasPoint&) const = default;
};

// Boxes are given as (x1, y1, x2, y2) with the right and bottom edges exclusive, so
// Rectangle(0, 0, 500, 300) covers columns 0 to 499 and rows 0 to 299. Outlines are one pixel
// wide in the pen colour and lie inside the box; interiors are filled with the brush colour.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPenColour(ColourValue colour) = 0;
    virtual void setBrushColour(ColourValue colour) = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The ellipse inscribed in the box: it touches all four sides and nothing outside it.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // A closed polygon through the points, outlined and filled.
    virtual void Polygon(std::span<const CanvasPoint> points) = 0;

    // A computer car at whole pixels, heading along an axis: (s, c) is (0, 1), (1, 0), (0, -1) or
    // (-1, 0). It is a Polygon and an Ellipse in their colours, as drawCar draws every car, and
    // leaves the pen and brush in the marker's colour; a canvas may lay down the same pixels
    // faster.
    virtual void uprightCar(int x, int y, int s, int c, ColourValue colour);

    // Text (UTF-8) with its top-left corner at (x, y), in the named font, on an opaque background
    // of the brush colour. The pen and brush are left as they were.
    virtual void textOut(int x, int y, std::string_view text, std::string_view fontName,
                         int pointSize, ColourValue textColour) = 0;
};
