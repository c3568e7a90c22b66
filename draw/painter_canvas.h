// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that paints every shape straight through a QPainter it is given.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <array>

#include "draw/canvas.h"
#include "scale/device_scale.h"

// Without antialiasing, as the arena is drawn, at a device scale: coordinates and outlines follow
// DeviceScale, text is set that many times larger. The pens and brushes of the first colours it
// meets are made once and kept, so that painting in them allocates nothing.
class PainterCanvas final : public Canvas {
public:
    // The painter must be open, and outlive the canvas.
    explicit PainterCanvas(QPainter& painter, DeviceScale scale = {});

    void setPenColour(ColourValue colour) override { pen_ = colour; }
    void setBrushColour(ColourValue colour) override { brush_ = colour; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void textOut(int x, int y, std::string_view text, std::string_view fontName, int pointSize,
                 ColourValue textColour) override;

private:
    struct Tool {
        ColourValue colour = 0;
        QPen pen;
        QBrush brush;
    };
    // The painter set to the current pen and brush.
    QPainter& prepared();
    const Tool& tool(ColourValue colour);

    QPainter& painter_;
    DeviceScale scale_;
    int outline_;
    ColourValue pen_ = Colour::black;
    ColourValue brush_ = Colour::white;
    // The arena uses a dozen colours; any beyond these get a pen and brush made each time.
    std::array<Tool, 24> tools_{};
    std::size_t toolCount_ = 0;
    Tool spare_;
};
