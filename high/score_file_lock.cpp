// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the lock on a table's folder, with a bound on the wait.
#include "high/score_file_lock.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include "high/file_path.h"
#include "high/score_file.h"
#include "high/score_file_error.h"

ScoreFileLock::ScoreFileLock(ScoreFileOps& ops, const std::string& path,
                             const std::function<void()>& betweenTries)
    : ops_(ops) {
    using Clock = std::chrono::steady_clock;
    const int fd = ops.openFolder(folderOf(resolvedScoreFile(ops, path)));
    if (fd < 0) {
        return;
    }
    // flock cannot wait for a while and give up, so the lock is asked for again and again, at
    // pauses that grow from a millisecond: a save takes a few milliseconds, a hung game for ever.
    constexpr std::chrono::milliseconds longestPause{10};
    std::chrono::milliseconds pause{1};
    const Clock::time_point start = Clock::now();
    while (true) {
        if (ops.tryLock(fd) == 0) {
            fd_ = fd;
            return;
        }
        const int err = errno;
        if (err == EINTR) {
            continue;
        }
        if (err != EWOULDBLOCK) {
            ops.close(fd);
            return;
        }
        if (Clock::now() - start >= longestWait) {
            ops.close(fd);
            throw ScoreFileError(ScoreFileError::fileInUse);
        }
        if (betweenTries) {
            betweenTries();
        }
        const Clock::duration left = longestWait - (Clock::now() - start);
        if (left > Clock::duration::zero()) {
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, left));
        }
        pause = std::min(pause * 2, longestPause);
    }
}

ScoreFileLock::~ScoreFileLock() {
    if (fd_ >= 0) {
        ops_.close(fd_);
    }
}
