// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon for its windows, compiled into the program so the window shows it wherever the
// game runs from, installed or not.
#pragma once

#include <QIcon>

// The icon in every size drawn for it (data/icon_sizes.cmake).
QIcon gameIcon();
