// SPDX-License-Identifier: GPL-3.0-or-later
// The lock a game holds on a table's folder while it ranks an entry into the file and saves it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "high/score_file_ops.h"

// An exclusive flock on the folder that holds a score file, through any links to the file they
// point to, for as long as it lives. The folder, not the file: a save replaces the file by a
// rename, and a lock on the file it replaced would order nothing. The folder is opened
// read-only, so nothing is added to it, and the lock goes with the process if it dies.
class ScoreFileLock {
public:
    // The longest a game waits for another to finish its save.
    static constexpr std::chrono::milliseconds longestWait{2000};

    // Takes the lock, waiting up to longestWait while another game holds it, and raises "Score
    // file in use" when it still does. Where the folder cannot be opened, or its file system
    // cannot lock it (as some network file systems cannot), holds nothing: the save goes ahead
    // as it would have without a lock. Between two tries it runs betweenTries, if given: the
    // high-score dialog handles its window's events there, so it repaints while it waits.
    ScoreFileLock(ScoreFileOps& ops, const std::string& path,
                  const std::function<void()>& betweenTries = {});
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    ScoreFileOps& ops_;
    int fd_ = -1;
};
