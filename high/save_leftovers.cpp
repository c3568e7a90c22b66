// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and removing the new files of saves that never reached their rename.
#include "high/save_leftovers.h"

#include <cerrno>
#include <charconv>
#include <vector>

#include <unistd.h>

#include "high/file_path.h"
#include "high/score_file.h"

namespace {

// The pid in a leftover's name ("veltrix.score.new-1234"), or 0 when the name is not one.
pid_t leftoverPid(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    pid_t pid = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, pid);
    return ec == std::errc() && end == last && pid > 0 ? pid : 0;
}

// A process we may not signal (EPERM) is still there, and so is one we could not ask about.
bool processGone(ScoreFileOps& ops, pid_t pid) {
    return ops.probeProcess(pid) != 0 && errno == ESRCH;
}

}  // namespace

void removeLeftoverSaves(ScoreFileOps& ops, const std::string& path) {
    const std::string folder = folderPrefix(path);
    std::string prefix = newFilePath(path.substr(folder.size()), 0);
    prefix.pop_back();  // the name up to the pid
    std::vector<std::string> names;
    if (ops.listFolder(folderOf(path), names) != 0) {
        return;  // tidying up is a courtesy; the table itself is saved
    }
    for (const std::string& name : names) {
        const pid_t pid = leftoverPid(name, prefix);
        if (pid != 0 && pid != ::getpid() && processGone(ops, pid)) {
            ops.remove(folder + name);
        }
    }
}
