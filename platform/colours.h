// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colour value (0x00BBGGRR, red in the low byte) as Qt's colour, and back.
#pragma once

#include <QColor>

#include "game/colour.h"

QColor toQColor(ColourValue colour);
// The same colour as the pixel of an RGB32 image (0xFFRRGGBB), for painting without QPainter.
constexpr QRgb toQRgb(ColourValue colour) {
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
ColourValue toColourValue(const QColor& colour);
