// SPDX-License-Identifier: GPL-3.0-or-later
// New files that saves cut short by a killed game left beside a table.
#pragma once

#include <string>

#include "high/score_file_ops.h"

// Removes the new files of the table at path whose saving process is gone; those of a game
// still running (its save may be under way) stay.
void removeLeftoverSaves(ScoreFileOps& ops, const std::string& path);
