// SPDX-License-Identifier: GPL-3.0-or-later
// The player's data folder for the game, where it keeps its tables when started from the menu:
// a menu's working directory is whatever the desktop chose, often one where every save fails.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// $XDG_DATA_HOME/veltrix, else $HOME/.local/share/veltrix (each given as the variable's value, or
// nullptr when unset). An empty or relative XDG_DATA_HOME is ignored, as the XDG base directory
// rules ask; without an absolute HOME either, there is no folder (an empty path).
std::filesystem::path playerDataFolder(const char* xdgDataHome, const char* home);

// Creates the folder when it is missing and makes it the working directory. Returns what to tell
// the player when that fails, or nothing.
std::optional<std::string> enterDataFolder(const std::filesystem::path& folder);
