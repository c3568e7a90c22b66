// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog's layout as data: the dialog's own size, place and font, each control's
// box and font at 1x, and the one function that places them all at a zoom, the 1x layout
// included.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

#include "platform/zoom.h"

class QWidget;
struct FrmhighControls;

// The dialog's client area at 1x (the 271 x 434 window less its frame), and where it comes up on
// screen at 1x.
constexpr QSize dialogContent{263, 400};
constexpr QPoint dialogPlace{303, 112};
constexpr LaidOutFont dialogFont{"MS Sans Serif", 11};

struct DialogControlLayout {
    const char* name;
    QWidget* (*control)(const FrmhighControls& controls);
    // In its parent at 1x: the dialog's client area, or the panel. A label's size is its text's
    // at its font: only its corner is placed.
    QRect box;
    LaidOutFont font;
    // A button's picture at 1x; empty for none.
    QSize iconSize = {};
};

// Every control of the dialog, one row each.
std::span<const DialogControlLayout> dialogLayout();

// Places every control of the table at the zoom: boxes by the zoom's rule, fonts at the zoomed
// pixel sizes, pictures at their zoomed size, the label sized to its text; and the dialog itself
// at its zoomed size and font.
void placeDialogControls(QWidget& dialog, const FrmhighControls& controls, const Zoom& zoom);
