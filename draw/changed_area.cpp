// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the changed boxes of the arena, and merging them into a few bands of rectangles.
#include "draw/changed_area.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double bandHeight = 30;  // arena pixels
constexpr double closeEnough = 32;  // arena pixels between two rectangles of a band

}  // namespace

void ChangedArea::reset(QSize size, double ratio) {
    arena_ = QRect(QPoint(0, 0), size);
    ratio_ = ratio;
    clear();
}

void ChangedArea::add(QRect box) {
    box &= arena_;
    if (whole_ || box.isEmpty()) {
        return;
    }
    if (count_ == capacity) {
        addWhole();
        return;
    }
    boxes_[count_++] = box;
}

void ChangedArea::addWhole() {
    whole_ = true;
    count_ = 0;
}

std::span<const QRect> ChangedArea::boxes() const {
    if (whole_) {
        return {&arena_, 1};
    }
    return {boxes_.data(), count_};
}

void ChangedArea::clear() {
    whole_ = false;
    count_ = 0;
}

std::span<const QRect> ChangedArea::rectangles(double devicePerPixel) {
    const double scale = 1 / devicePerPixel;
    const int pad = devicePerPixel == std::floor(devicePerPixel) ? 0 : 1;
    const QRect bounds(0, 0, static_cast<int>(std::ceil(arena_.width() * scale)),
                       static_cast<int>(std::ceil(arena_.height() * scale)));
    if (whole_) {
        merged_[0] = bounds;
        return {merged_.data(), 1};
    }
    std::size_t count = 0;
    for (const QRect& box : boxes()) {
        const QRect inPixels =
            QRect(QPoint(static_cast<int>(std::floor(box.left() * scale)) - pad,
                         static_cast<int>(std::floor(box.top() * scale)) - pad),
                  QPoint(static_cast<int>(std::ceil((box.right() + 1) * scale)) + pad - 1,
                         static_cast<int>(std::ceil((box.bottom() + 1) * scale)) + pad - 1)) &
            bounds;
        if (!inPixels.isEmpty()) {
            inPixels_[count++] = inPixels;
        }
    }
    const std::span<QRect> sorted(inPixels_.data(), count);
    std::sort(sorted.begin(), sorted.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });

    // Band n covers the window's rows from edge(n) to edge(n + 1).
    const double band = bandHeight * ratio_ * scale;
    const auto edge = [&](int n) { return static_cast<int>(std::floor(n * band + 0.5)); };
    const int gap = static_cast<int>(std::ceil(closeEnough * ratio_ * scale));
    std::size_t made = 0;
    bool full = false;
    std::size_t aboveCount = 0;  // the rectangles of the band above, the last ones made
    for (int n = 0; edge(n) < bounds.height(); ++n) {
        const int bandTop = edge(n);
        const int bandBottom = edge(n + 1);
        int top = bandBottom;
        int bottom = bandTop;
        for (const QRect& box : sorted) {
            if (box.top() < bandBottom && box.bottom() >= bandTop) {
                top = std::min(top, std::max(box.top(), bandTop));
                bottom = std::max(bottom, std::min(box.bottom() + 1, bandBottom));
            }
        }
        if (top >= bottom) {
            aboveCount = 0;
            continue;
        }
        const std::size_t bandStart = made;
        // The band's boxes, left to right; each run of close ones becomes one rectangle of the
        // band's height, so that every rectangle of a band has the same top and height.
        int left = 0;
        int right = -1;
        const auto addRun = [&] {
            if (right < left) {
                return;
            }
            if (made == merged_.size()) {
                full = true;
                return;
            }
            merged_[made++] = QRect(left, top, right - left, bottom - top);
        };
        for (const QRect& box : sorted) {
            if (box.top() >= bandBottom || box.bottom() < bandTop) {
                continue;
            }
            if (right >= left && box.left() <= right + gap) {
                right = std::max(right, box.right() + 1);
                continue;
            }
            addRun();
            left = box.left();
            right = box.right() + 1;
        }
        addRun();
        // A band that continues the one above it with the same columns joins it, as Qt would.
        const std::size_t count = made - bandStart;
        const bool continues =
            count > 0 && count == aboveCount && merged_[bandStart - 1].bottom() + 1 == top &&
            std::equal(merged_.begin() + static_cast<std::ptrdiff_t>(bandStart),
                       merged_.begin() + static_cast<std::ptrdiff_t>(made),
                       merged_.begin() + static_cast<std::ptrdiff_t>(bandStart - count),
                       [](const QRect& a, const QRect& b) {
                           return a.left() == b.left() && a.right() == b.right();
                       });
        if (continues) {
            for (std::size_t n = bandStart - count; n < bandStart; ++n) {
                merged_[n].setBottom(bottom - 1);
            }
            made = bandStart;
        } else if (count > 0) {
            aboveCount = count;
        }
    }
    if (full) {
        merged_[0] = bounds;
        made = 1;
    }
    return {merged_.data(), made};
}
