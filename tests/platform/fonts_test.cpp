// SPDX-License-Identifier: GPL-3.0-or-later
// The design's font families keep their names in the code and are drawn in the installed
// stand-ins: Liberation where it is installed, DejaVu where it is not.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include "platform/fonts.h"

namespace {

// The stand-in family this run should see: Liberation normally; the run that hides Liberation
// from fontconfig builds this file with VELTRIX_WITHOUT_LIBERATION.
#ifdef VELTRIX_WITHOUT_LIBERATION
constexpr const char* sansStandIn = "DejaVu Sans";
constexpr const char* serifStandIn = "DejaVu Serif";
#else
constexpr const char* sansStandIn = "Liberation Sans";
constexpr const char* serifStandIn = "Liberation Serif";
#endif

}  // namespace

TEST(StandInFonts, EachDesignFamilyIsDrawnInItsStandIn) {
    const struct {
        const char* design;
        bool bold;
        const char* standIn;
    } cases[] = {
        {"MS Sans Serif", false, sansStandIn},
        {"MS Serif", true, serifStandIn},
        {"msserif", false, serifStandIn},
    };
    for (const auto& c : cases) {
        const QFont font = pixelFont(c.design, 16, c.bold);
        EXPECT_EQ(font.family(), c.design) << "the design's name stays in the font";
        EXPECT_EQ(QFontInfo(font).family(), c.standIn) << c.design;
        EXPECT_EQ(QFontInfo(pointFont(c.design, 50, c.bold)).family(), c.standIn) << c.design;
    }
}

TEST(StandInFonts, LiberationComesFirstAndDejaVuAfterIt) {
    installStandInFonts();
    // Qt keeps the family names of its substitution table in lower case.
    const QStringList sans{"liberation sans", "dejavu sans"};
    const QStringList serif{"liberation serif", "dejavu serif"};
    EXPECT_EQ(QFont::substitutes("MS Sans Serif"), sans);
    EXPECT_EQ(QFont::substitutes("MS Serif"), serif);
    EXPECT_EQ(QFont::substitutes("msserif"), serif);
    EXPECT_TRUE(QFont::substitutes("Liberation Serif").isEmpty()) << "no other family is touched";
}

#ifndef VELTRIX_WITHOUT_LIBERATION
// Liberation is metric-compatible with the faces the windows were laid out in: these widths,
// at 96 dots per inch, are the ones the layout was made for.
TEST(StandInFonts, TextsHaveTheDesignsWidths) {
    const struct {
        QFont font;
        const char* text;
        int width;
    } cases[] = {
        {pointFont("msserif", 50), "Game Paused", 366},
        {pixelFont("MS Serif", 16, true), "lives = 3", 55},
        {pixelFont("MS Sans Serif", 11), "View high scores (F3)", 106},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QFontMetrics(c.font).horizontalAdvance(c.text), c.width) << c.text;
    }
}
#endif
