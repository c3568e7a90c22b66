// SPDX-License-Identifier: GPL-3.0-or-later
// The folder part of a file's path, as the score file's saves need it.
#pragma once

#include <string>

// "dir/" for "dir/name", "/" for "/name", nothing for a bare name: what a name beside the file is
// joined to.
std::string folderPrefix(const std::string& path);

// The folder that holds the file, as a path of its own: "dir" for "dir/name", "/" for "/name",
// "." for a bare name.
std::string folderOf(const std::string& path);
