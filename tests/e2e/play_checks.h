// The checks both end-to-end tests make on the main window, whatever display server it is in:
// each takes how to grab the window and how to press the key.
#pragma once

#include <QImage>

#include <functional>

using GrabWindow = std::function<QImage()>;
using PressKey = std::function<void()>;

// F2 paints the yellow arena. Returns how many of the 9375 sampled pixels were yellow.
int expectNewGameArena(const GrabWindow& grab, const PressKey& pressF2);

// P writes the pause banner over a running game, and P again lets the next tick paint over it.
// Returns the banner's sampled ink.
int expectPauseBannerToggles(const GrabWindow& grab, const PressKey& pressP);
