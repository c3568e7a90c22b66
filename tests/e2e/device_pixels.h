// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests read off a window shown at a screen scale, in its device pixels: the
// arena's field, the computer cars shown whole on it, and edges finer than doubled pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// The box of the arena's yellow field, or nothing when the window shows no yellow.
std::optional<QRect> yellowField(const QImage& window);

// The device sizes of the computer cars shown whole inside that box: regions of one car colour
// that touch neither the box's edge nor another car, whose own box is ringed by their colour and
// holds no other car's colour.
std::vector<QSize> wholeCarSizes(const QImage& window, const QRect& field);

// Where a length or coordinate of the window's logical pixels lands in device pixels.
int toDevice(int logical, double ratio);

// The device size of a computer car at a device pixel ratio: its body of 8 x 16 arena pixels
// about its centre lands on about 8r x 16r device pixels, each half rounded by the canvas's rule,
// and its outline of max(1, round(r)) adds its width once.
QSize carDeviceSize(double ratio, bool horizontal);

// The dark pixels inside the box, such as the ink of the pause banner's text.
int darkPixels(const QImage& window, const QRect& box);

// The 2 x 2 blocks inside the box that hold a dark pixel and are not all one colour, counted at
// each of the four alignments of the block grid, the fewest of the four. A picture doubled from
// one of half the size has every block of one alignment in one colour, so it scores 0.
int fewestMixedInkBlocks(const QImage& window, const QRect& box);
