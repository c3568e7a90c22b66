// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the lock on a table's folder: one try, or tries with a bound on the wait.
#include "high/score_file_lock.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include "high/file_path.h"
#include "high/score_file.h"
#include "high/score_file_error.h"

ScoreFileLock::ScoreFileLock(ScoreFileOps& ops, const std::string& path)
    : ops_(ops), fd_(ops.openFolder(folderOf(resolvedScoreFile(ops, path)))) {}

ScoreFileLock::~ScoreFileLock() {
    if (fd_ >= 0) {
        ops_.close(fd_);
    }
}

bool ScoreFileLock::tryTake() {
    while (fd_ >= 0 && !held_) {
        if (ops_.tryLock(fd_) == 0) {
            held_ = true;
        } else if (errno == EWOULDBLOCK) {
            return false;
        } else if (errno != EINTR) {
            ops_.close(fd_);  // a folder that cannot be locked: nothing to hold
            fd_ = -1;
        }
    }
    return true;
}

void ScoreFileLock::take() {
    using Clock = std::chrono::steady_clock;
    // flock cannot wait for a while and give up, so the lock is asked for again and again, at
    // pauses that grow from a millisecond: a save takes a few milliseconds, a hung game for ever.
    constexpr std::chrono::milliseconds longestPause{10};
    std::chrono::milliseconds pause{1};
    const Clock::time_point start = Clock::now();
    while (!tryTake()) {
        const Clock::duration left = longestWait - (Clock::now() - start);
        if (left <= Clock::duration::zero()) {
            throw ScoreFileError(ScoreFileError::fileInUse);
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, left));
        pause = std::min(pause * 2, longestPause);
    }
}
