// SPDX-License-Identifier: GPL-3.0-or-later
// A lazy icon reads nothing until it is first drawn or sized, then answers as the icon it stands for.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <utility>

#include "platform/lazy_icon.h"

namespace {

// An icon of two sizes, each a plain colour, so a wrong size or a wrong image shows.
QIcon twoSizes() {
    QIcon icon;
    for (const auto& [size, colour] : {std::pair{16, Qt::red}, std::pair{32, Qt::blue}}) {
        QPixmap pixmap(size, size);
        pixmap.fill(colour);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

TEST(LazyIcon, IsMadeOnlyWhenFirstAskedAndThenOnceForAllItsCopies) {
    int made = 0;
    const QIcon icon = lazyIcon([&made] {
        ++made;
        return twoSizes();
    });
    const QIcon copy = icon;  // NOLINT: a copy shares the made icon
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);

    EXPECT_EQ(icon.availableSizes(), twoSizes().availableSizes());
    EXPECT_EQ(made, 1);
    (void)copy.pixmap(16);
    EXPECT_EQ(made, 1);
}

TEST(LazyIcon, DrawsAsTheIconItStandsFor) {
    const QIcon icon = lazyIcon(twoSizes);
    const QIcon real = twoSizes();
    for (const int size : {16, 32, 24}) {
        EXPECT_EQ(icon.pixmap(size).toImage(), real.pixmap(size).toImage()) << size;
        EXPECT_EQ(icon.actualSize(QSize(size, size)), real.actualSize(QSize(size, size))) << size;
    }
    EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(32).toImage().pixelColor(0, 0), QColor(Qt::blue));
}
