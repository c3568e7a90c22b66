// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon offers every size the build embeds, each drawn at its own size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <vector>

#include "mainwin/game_icon.h"

TEST(GameIcon, OffersEachEmbeddedSizeDrawnAtThatSize) {
    const QIcon icon = gameIcon();
    std::vector<int> offered;
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        offered.push_back(size.width());
    }
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{VELTRIX_ICON_SIZES}));
    for (const int size : offered) {
        const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(drawn.size(), QSize(size, size)) << size;
        EXPECT_GT(qAlpha(drawn.pixel(size / 2, size / 2)), 0) << "the " << size << " icon is empty";
    }
}
