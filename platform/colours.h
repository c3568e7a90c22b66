// The game's colour value (0x00BBGGRR, red in the low byte) as Qt's colour, and back.
#pragma once

#include <QColor>

#include "game/colour.h"

QColor toQColor(ColourValue colour);
ColourValue toColourValue(const QColor& colour);
