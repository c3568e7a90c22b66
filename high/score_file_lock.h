// SPDX-License-Identifier: GPL-3.0-or-later
// The lock a game holds on a table's folder while it ranks an entry into the file and saves it.
#pragma once

#include <chrono>
#include <string>

#include "high/score_file_ops.h"

// An exclusive flock on the folder that holds a score file, through any links to the file they
// point to, for as long as it lives. The folder, not the file: a save replaces the file by a
// rename, and a lock on the file it replaced would order nothing. The folder is opened
// read-only, so nothing is added to it, and the lock goes with the process if it dies.
// Where the folder cannot be opened, or its file system cannot lock it (as some network file
// systems cannot), there is nothing to hold: the save goes ahead as it would have without a lock.
class ScoreFileLock {
public:
    // The longest a game waits for another to finish its save.
    static constexpr std::chrono::milliseconds longestWait{2000};

    // Opens the folder, to try its lock; holds nothing yet.
    ScoreFileLock(ScoreFileOps& ops, const std::string& path);
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    // One try that does not wait: false while another game holds the lock; true once this one
    // holds it, or when there is nothing to hold. A window that waits asks again from a timer.
    bool tryTake();
    // Tries again and again, at pauses that grow from a millisecond, for up to longestWait, and
    // raises "Score file in use" when another game still holds it.
    void take();

    bool held() const { return held_; }

private:
    ScoreFileOps& ops_;
    int fd_ = -1;  // the open folder, while its lock may still be taken or is held
    bool held_ = false;
};
