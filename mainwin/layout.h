// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout as data: the window's own size, place and font, each control's box,
// font and picture at 1x, and the one function that places them all at a zoom, the 1x layout
// included. The tests read the same table.
#pragma once

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

#include "platform/zoom.h"

class QWidget;
class TFrmmain;

// The window's client area at 1x, which every control lies in (the 584 x 458 window less its
// frame), and where the window first comes up on screen.
constexpr QSize mainWindowContent{576, 424};
constexpr QPoint mainWindowPlace{117, 77};
// The window's own font, which the buttons use.
constexpr LaidOutFont mainWindowFont{"MS Sans Serif", 11};

struct ControlLayout {
    const char* name;
    QWidget* (*control)(TFrmmain& window);
    // In the client area at 1x. A label's size is its text's at its font: only its corner is
    // placed.
    QRect box;
    LaidOutFont font;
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

// Draws the buttons' pictures again at the zoom, for a picture that shows a state (sound on or
// off) which has changed.
void drawGlyphs(TFrmmain& window, const Zoom& zoom);
