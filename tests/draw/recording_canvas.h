// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas for tests that keeps every shape and text in the order they were drawn.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "draw/canvas.h"

enum class ShapeKind { rectangle, ellipse, polygon };

// One shape with the pen and brush it was drawn with. A rectangle or ellipse keeps its box as two
// points, (x1, y1) and (x2, y2); a polygon keeps its corners.
struct RecordedShape {
    ShapeKind kind = ShapeKind::rectangle;
    ColourValue pen = 0;
    ColourValue brush = 0;
    std::vector<CanvasPoint> points;

    bool operator==(const RecordedShape&) const = default;
};

struct RecordedText {
    int x = 0;
    int y = 0;
    std::string text;
    std::string fontName;
    int pointSize = 0;
    ColourValue textColour = 0;
    ColourValue background = 0;

    bool operator==(const RecordedText&) const = default;
};

class RecordingCanvas final : public Canvas {
public:
    // Not a colour value (those fit in 24 bits): the pen and brush read this until they are set.
    static constexpr ColourValue unset = 0xFF000000;

    // Each shape uses up the pen and brush, so a shape drawn without setting both first shows
    // up with `unset` colours.
    std::vector<RecordedShape> shapes;
    std::vector<RecordedText> texts;

    void setPenColour(ColourValue colour) override { pen_ = colour; }
    void setBrushColour(ColourValue colour) override { brush_ = colour; }

    void Rectangle(int x1, int y1, int x2, int y2) override {
        record(ShapeKind::rectangle, {{x1, y1}, {x2, y2}});
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        record(ShapeKind::ellipse, {{x1, y1}, {x2, y2}});
    }
    void Polygon(std::span<const CanvasPoint> points) override {
        record(ShapeKind::polygon, std::vector<CanvasPoint>(points.begin(), points.end()));
    }
    void textOut(int x, int y, std::string_view text, std::string_view fontName, int pointSize,
                 ColourValue textColour) override {
        texts.push_back({x, y, std::string(text), std::string(fontName), pointSize, textColour,
                         brush_});
    }

private:
    void record(ShapeKind kind, std::vector<CanvasPoint> points) {
        shapes.push_back({kind, pen_, brush_, std::move(points)});
        pen_ = unset;
        brush_ = unset;
    }

    ColourValue pen_ = unset;
    ColourValue brush_ = unset;
};

// Readable test failures: "polygon pen 000000 brush 000000 (246,142) (254,142) ...".
inline std::ostream& operator<<(std::ostream& out, const RecordedShape& shape) {
    static constexpr const char* names[] = {"rectangle", "ellipse", "polygon"};
    const auto hex = [](ColourValue colour) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string text;
        for (int shift = 20; shift >= 0; shift -= 4) {
            text += digits[(colour >> shift) & 0xF];
        }
        return colour == RecordingCanvas::unset ? std::string("unset") : text;
    };
    out << names[static_cast<int>(shape.kind)] << " pen " << hex(shape.pen) << " brush "
        << hex(shape.brush);
    for (const CanvasPoint& point : shape.points) {
        out << " (" << point.x << "," << point.y << ")";
    }
    return out;
}
