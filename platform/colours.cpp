// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values cross into Qt here and nowhere else.
#include "platform/colours.h"

QColor toQColor(ColourValue colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ColourValue toColourValue(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<ColourValue>(rgb.red()) | (static_cast<ColourValue>(rgb.green()) << 8) |
           (static_cast<ColourValue>(rgb.blue()) << 16);
}
