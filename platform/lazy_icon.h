// SPDX-License-Identifier: GPL-3.0-or-later
// An icon whose images are read the first time something asks to draw or measure it.
#pragma once

#include <QIcon>

#include <functional>

// Stands for the icon `make` returns, without calling it until the icon is first drawn, sized or
// asked for its sizes. Reading PNG images pulls in the image decoders and their buffers; a
// window system that never shows an icon (offscreen, most Wayland desktops) never pays for it.
// The made icon must not be null.
QIcon lazyIcon(std::function<QIcon()> make);
