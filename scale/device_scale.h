// SPDX-License-Identifier: GPL-3.0-or-later
// Where the arena's pixels land on a screen that shows several device pixels for each of them.
#pragma once

#include <algorithm>
#include <cmath>

// The one rule for drawing at a device pixel ratio: an arena coordinate v lands on device pixel
// round(v * ratio), halves rounded up on both sides of zero, so that a shape in the margin left
// of the arena is rounded as one on its right; an outline is round(ratio) device pixels wide,
// and never less than one. At ratio 1 both are exactly the arena's pixels.
struct DeviceScale {
    double ratio = 1;

    int at(int v) const {
        return ratio == 1 ? v : static_cast<int>(std::floor(v * ratio + 0.5));
    }
    int outline() const { return std::max(1, static_cast<int>(std::lround(ratio))); }
};
