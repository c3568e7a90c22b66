// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command buttons: raised push buttons that never take the keyboard focus, so
// every key keeps reaching the window.
#pragma once

#include <QIcon>
#include <QPushButton>

#include "platform/zoom.h"

class SpeedButton final : public QPushButton {
public:
    SpeedButton(const QString& caption, QWidget* parent);
};

// The pause picture: two black bars on a transparent 20 x 20 square, drawn at the zoomed size on
// a screen of that device pixel ratio.
QIcon pauseGlyph(const Zoom& zoom = {}, double deviceRatio = 1);
