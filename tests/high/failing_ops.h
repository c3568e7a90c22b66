// SPDX-License-Identifier: GPL-3.0-or-later
// Score-file calls of which one chosen step fails, for the save tests.
#pragma once

#include <cerrno>
#include <string>

#include <fcntl.h>

#include "high/score_file_ops.h"

// probe is the check that the old file may be written; reopen, read, seek and truncate are
// steps of a rewrite in place only.
enum class Step {
    probe, create, mode, write, flush, close, rename, syncDirectory,
    reopen, read, seek, truncate,
    none,  // every step works
};

// The real calls, except that one step fails once with the given errno (0 for a write that
// takes nothing, as a full disk may answer). With refuseNewFiles the directory also refuses
// every new file, as a shared games folder does.
class FailingOps : public ScoreFileOps {
public:
    FailingOps(Step step, int err, bool refuseNewFiles = false)
        : step_(step), err_(err), refuseNewFiles_(refuseNewFiles) {}

    int openExisting(const std::string& path, int flags) override {
        const Step step = (flags & O_ACCMODE) == O_RDWR ? Step::reopen : Step::probe;
        return failsNow(step) ? fail() : ScoreFileOps::openExisting(path, flags);
    }
    ssize_t read(int fd, void* buf, std::size_t count) override {
        return failsNow(Step::read) ? fail() : ScoreFileOps::read(fd, buf, count);
    }
    off_t seek(int fd, off_t offset) override {
        return failsNow(Step::seek) ? fail() : ScoreFileOps::seek(fd, offset);
    }
    int truncate(int fd, off_t length) override {
        return failsNow(Step::truncate) ? fail() : ScoreFileOps::truncate(fd, length);
    }
    int createNew(const std::string& path) override {
        if (refuseNewFiles_) {
            errno = EACCES;
            return -1;
        }
        if (failsNow(Step::create)) {
            return fail();
        }
        newFd_ = ScoreFileOps::createNew(path);
        return newFd_;
    }
    int setMode(int fd, mode_t mode) override {
        return failsNow(Step::mode) ? fail() : ScoreFileOps::setMode(fd, mode);
    }
    ssize_t write(int fd, const void* buf, std::size_t count) override {
        if (!failsNow(Step::write)) {
            return ScoreFileOps::write(fd, buf, count);
        }
        if (err_ == 0) {
            return 0;
        }
        // Part of the table reaches the new file before the write is refused.
        ScoreFileOps::write(fd, buf, count / 2);
        return fail();
    }
    int flush(int fd) override {
        return failsNow(Step::flush) ? fail() : ScoreFileOps::flush(fd);
    }
    // Only the new file's close fails; the descriptor is gone either way, as on Linux.
    int close(int fd) override {
        const int result = ScoreFileOps::close(fd);
        return fd == newFd_ && failsNow(Step::close) ? fail() : result;
    }
    int rename(const std::string& from, const std::string& to) override {
        return failsNow(Step::rename) ? fail() : ScoreFileOps::rename(from, to);
    }
    int syncDirectory(const std::string& dir) override {
        return failsNow(Step::syncDirectory) ? fail() : ScoreFileOps::syncDirectory(dir);
    }

private:
    // The chosen step fails the first time it comes, as a passing fault would; a rewrite in
    // place can then put the old bytes back.
    bool failsNow(Step step) {
        if (step != step_ || fired_) {
            return false;
        }
        fired_ = true;
        return true;
    }
    int fail() const {
        errno = err_;
        return -1;
    }

    Step step_;
    int err_;
    bool refuseNewFiles_;
    bool fired_ = false;
    int newFd_ = -1;
};
