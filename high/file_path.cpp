// SPDX-License-Identifier: GPL-3.0-or-later
// The folder part of a file's path.
#include "high/file_path.h"

std::string folderPrefix(const std::string& path) {
    // rfind takes the last slash, so "a/b/c" gives "a/b/".
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string folderOf(const std::string& path) {
    const std::string prefix = folderPrefix(path);
    if (prefix.empty()) {
        return ".";
    }
    // Only the root prefix keeps its slash; any other prefix loses its trailing one.
    return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}
