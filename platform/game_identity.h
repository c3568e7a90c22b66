// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the game: the id of its menu entry, which is also its icon's name.
#pragma once

inline constexpr const char* gameDesktopId = "org.veltrix.Veltrix";
inline constexpr const char* gameIconName = "org.veltrix.Veltrix";
