// SPDX-License-Identifier: GPL-3.0-or-later
// Making the arena's picture with its margin, and filling rectangles on it.
#include "draw/margin_picture.h"

#include <algorithm>

namespace {

// 96 dots per inch, the resolution the game's point sizes were chosen for, whatever the screen.
constexpr int dotsPerMeter = 3780;

QImage atGameResolution(QImage image) {
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace

MarginPicture::MarginPicture(QSize arena, int margin, double ratio)
    : margin_(margin),
      picture_(atGameResolution(QImage(arena.width() + 2 * margin, arena.height() + 2 * margin,
                                       QImage::Format_RGB32))) {
    picture_.fill(qRgb(255, 255, 255));
    // The picture is never shared, so its memory stays where the view looks.
    pixels_ = reinterpret_cast<QRgb*>(picture_.bits());
    stride_ = picture_.bytesPerLine() / qsizetype{sizeof(QRgb)};
    arena_ = atGameResolution(QImage(picture_.constBits() + margin * picture_.bytesPerLine() +
                                         margin * qsizetype{sizeof(QRgb)},
                                     arena.width(), arena.height(), picture_.bytesPerLine(),
                                     QImage::Format_RGB32));
    arena_.setDevicePixelRatio(ratio);
}

void MarginPicture::fillRectangle(QRect box, QRect clip, int outline, QRgb pen, QRgb brush) {
    const QRect area = box & clip & picture_.rect();
    if (area.isEmpty()) {
        return;
    }
    // The inside's columns, and the rows of the top and bottom outline.
    const int insideLeft = box.left() + outline;
    const int insideRight = box.right() + 1 - outline;
    const int insideTop = box.top() + outline;
    const int insideBottom = box.bottom() + 1 - outline;
    const auto fill = [](QRgb* row, int from, int to, QRgb colour) {
        if (from < to) {
            std::fill(row + from, row + to, colour);
        }
    };
    const int left = area.left();
    const int right = area.right() + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* const row = pixels_ + y * stride_;
        if (y < insideTop || y >= insideBottom) {
            fill(row, left, right, pen);
            continue;
        }
        fill(row, left, std::min(right, insideLeft), pen);
        fill(row, std::max(left, insideLeft), std::min(right, insideRight), brush);
        fill(row, std::max(left, insideRight), right, pen);
    }
}
