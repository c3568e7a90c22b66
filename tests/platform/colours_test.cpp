// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values and Qt's colours: red is the low byte, and the round trip is exact.
#include <gtest/gtest.h>

#include "platform/colours.h"

TEST(ColourConversion, RedIsTheLowByte) {
    EXPECT_EQ(toQColor(Colour::red), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(Colour::blue), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(Colour::maroon), QColor(128, 0, 0));
    EXPECT_EQ(toQColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(toColourValue(QColor(0x56, 0x34, 0x12)), 0x123456u);
    EXPECT_EQ(toColourValue(toQColor(Colour::navy)), Colour::navy);
}

TEST(ColourConversion, PixelValueIsTheOpaqueQtColour) {
    for (const ColourValue colour : {Colour::red, Colour::lime, Colour::blue, Colour::maroon,
                                     Colour::white, Colour::black, ColourValue{0x123456}}) {
        EXPECT_EQ(toQRgb(colour), toQColor(colour).rgb()) << std::hex << colour;
    }
}
