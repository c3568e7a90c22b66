// The main window's layout as data: each control's box and font at 1x, as the window is laid
// out, and the one function that places them all at a zoom. The tests read the same table.
#pragma once

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

#include "platform/zoom.h"

class QWidget;
class TFrmmain;

// The window's client area at 1x, which every control lies in.
constexpr QSize mainWindowContent{576, 424};
// The window's own font, which the buttons use.
constexpr int mainWindowFontPixels = 11;

struct ControlLayout {
    const char* name;
    QWidget* (*control)(TFrmmain& window);
    // In the client area at 1x. A label's size is its text's at its font: only its corner is
    // placed.
    QRect box;
    int fontPixels;
    // A button's picture: its size at 1x and how it is drawn at a zoom on a screen of a device
    // pixel ratio, so that it is drawn at its zoomed size rather than enlarged. Empty for none.
    QSize glyphSize = {};
    QIcon (*glyph)(TFrmmain& window, const Zoom& zoom, double deviceRatio) = nullptr;
};

// Every control of the main window, one row each.
std::span<const ControlLayout> mainWindowLayout();

// Where the content's corner lands when content zoomed by `zoom` is centred in an area.
QPoint centredOrigin(const Zoom& zoom, QSize area);

// Places every control of the table at the zoom, the whole content shifted by `origin`: boxes by
// the zoom's rule, fonts at the zoomed pixel sizes, pictures drawn at their zoomed size, labels
// sized to their texts, and the arena drawn at the screen's ratio times the zoom.
void placeControls(TFrmmain& window, const Zoom& zoom, QPoint origin);
