// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG icons kept in the tree are the game's SVG icon as rsvg-convert draws it at each size,
// so a changed SVG cannot ship with stale PNGs (scripts/make-icons redraws them).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace

TEST(IconsTest, TheTreeKeepsOneFolderForEachListedSize) {
    QStringList listed;
    for (const int size : {VELTRIX_ICON_SIZES}) {
        listed << QString::number(size);
    }
    QStringList kept =
        QDir(QStringLiteral(VELTRIX_ICONS_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    listed.sort();
    kept.sort();
    EXPECT_EQ(kept, listed);
}

TEST(IconsTest, EachPngIsTheSvgDrawnAtItsSize) {
    const QString icons = QStringLiteral(VELTRIX_ICONS_DIR);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const int size : {VELTRIX_ICON_SIZES}) {
        const QString drawn = scratch.filePath(QStringLiteral("%1.png").arg(size));
        const int status = QProcess::execute(
            QStringLiteral("rsvg-convert"),
            {QStringLiteral("--width"), QString::number(size), QStringLiteral("--height"),
             QString::number(size), icons + QStringLiteral("/org.veltrix.Veltrix.svg"),
             QStringLiteral("--output"), drawn});
        ASSERT_EQ(status, 0) << "rsvg-convert failed at " << size;

        const QImage kept = QImage(icons + QStringLiteral("/%1/org.veltrix.Veltrix.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32);
        const QImage fresh = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(kept.size(), QSize(size, size)) << "the kept " << size << " PNG";
        ASSERT_EQ(fresh.size(), kept.size());
        // Another librsvg may smooth edges a little differently; a changed drawing moves far more.
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                differing += channelDifference(kept.pixel(x, y), fresh.pixel(x, y)) > 24 ? 1 : 0;
            }
        }
        EXPECT_LE(differing, size * size / 100) << "pixels of the " << size << " PNG";
    }
}
