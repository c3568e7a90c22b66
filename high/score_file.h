// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the ten records of one score file.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include <sys/types.h>

#include "high/score_file_ops.h"
#include "high/score_record.h"

inline constexpr std::size_t tableLength = 10;

// The file of a table, by relative name, so it lies in the current working directory.
std::string scoreFilePath(const std::string& table);

// Reads the first ten records into the slots; false, and nothing touched, when there is no
// file. Opens for reading and writing, so a file the player may not write cannot be loaded.
// A short file fails with "Read beyond end of file" after filling the slots it reached.
bool readScoreFile(ScoreFileOps& ops, const std::string& path, std::span<TScore, tableLength> slots);

// Writes the ten records to a new file beside the old one, flushes it to the disk and only
// then renames it over the old one, so a failed save leaves the old table as it was. The new
// file keeps the old one's permission bits; a symbolic link is saved through to the file it
// points to. When the directory refuses the new file, the old one is rewritten in place.
void writeScoreFile(ScoreFileOps& ops, const std::string& path,
                    std::span<const TScore, tableLength> slots);

// The file a save of path writes: path itself, or, through any symbolic links, the file they
// point to. A walk of more links than the kernel follows raises ELOOP.
std::string resolvedScoreFile(ScoreFileOps& ops, const std::string& path);

// The new file a save by process pid writes beside the table before renaming it over it.
std::string newFilePath(const std::string& path, pid_t pid);
