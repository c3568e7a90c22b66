// SPDX-License-Identifier: GPL-3.0-or-later
// The arena's picture in device pixels: the arena with a margin all round, and a view of the arena.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Shapes are drawn on the whole picture, so that one the arena's edge cuts is never cut while it
// is drawn; only the arena inside the margin is shown.
//
// The rule for the view: arena() is the arena part of this picture, over the same memory. It shows
// every later drawing at once and lives as long as the picture; keep a frame with arena().copy().
class MarginPicture {
public:
    // White all over: `arena` device pixels with `margin` device pixels all round, at `ratio`
    // device pixels to each of the arena's.
    MarginPicture(QSize arena, int margin, double ratio);
    MarginPicture(const MarginPicture&) = delete;
    MarginPicture& operator=(const MarginPicture&) = delete;

    const QImage& arena() const { return arena_; }
    // The arena's box within the whole picture.
    QRect arenaBox() const { return {margin_, margin_, arena_.width(), arena_.height()}; }

    // The whole picture, for a painter.
    QImage& whole() { return picture_; }
    QSize size() const { return picture_.size(); }
    QRgb* pixels() { return pixels_; }
    // Pixels from one row to the next.
    qsizetype stride() const { return stride_; }

    // Fills the rectangle `box` of the whole picture, within `clip`: its outline `outline` pixels
    // wide in `pen`, its inside in `brush`.
    void fillRectangle(QRect box, QRect clip, int outline, QRgb pen, QRgb brush);

private:
    int margin_;
    QImage picture_;
    QImage arena_;
    QRgb* pixels_;
    qsizetype stride_;
};
