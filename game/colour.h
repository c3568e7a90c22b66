// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the game packs them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

using ColourValue = std::uint32_t;

namespace Colour {
inline constexpr ColourValue black = 0x000000;
inline constexpr ColourValue red = 0x0000FF;
inline constexpr ColourValue lime = 0x00FF00;
inline constexpr ColourValue blue = 0xFF0000;
inline constexpr ColourValue yellow = 0x00FFFF;
inline constexpr ColourValue fuchsia = 0xFF00FF;
inline constexpr ColourValue aqua = 0xFFFF00;
inline constexpr ColourValue maroon = 0x000080;
inline constexpr ColourValue navy = 0x800000;
inline constexpr ColourValue purple = 0x800080;
inline constexpr ColourValue white = 0xFFFFFF;
}  // namespace Colour
