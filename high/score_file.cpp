// SPDX-License-Identifier: GPL-3.0-or-later
// The score file on disk: a short read fails like the end of a typed file, a save never
// leaves a half-written table behind.
#include "high/score_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "high/file_path.h"
#include "high/save_leftovers.h"
#include "high/score_file_error.h"

namespace {

// Each helper returns the error that stopped it. The seam's calls leave theirs in errno, which is
// read at once, before any other call (a close, a remove) can change it.
int errorOf(long long result) {
    return result < 0 ? errno : 0;
}

[[noreturn]] void fail(int err) {
    throw ScoreFileError::fromErrno(err);
}

struct ReadResult {
    std::size_t got = 0;  // fewer than asked at the end of the file
    int err = 0;
};

// Reads until count bytes or the end of the file.
ReadResult readFully(ScoreFileOps& ops, int fd, std::uint8_t* buf, std::size_t count) {
    ReadResult result;
    while (result.got < count) {
        const ssize_t n = ops.read(fd, buf + result.got, count - result.got);
        if (n < 0) {
            const int err = errno;
            if (err == EINTR) {
                continue;
            }
            result.err = err;
            return result;
        }
        if (n == 0) {
            break;
        }
        result.got += static_cast<std::size_t>(n);
    }
    return result;
}

// Writes all count bytes. A write that takes nothing means the disk has no room left.
int writeFully(ScoreFileOps& ops, int fd, const std::uint8_t* buf, std::size_t count) {
    std::size_t put = 0;
    while (put < count) {
        const ssize_t n = ops.write(fd, buf + put, count - put);
        if (n < 0) {
            const int err = errno;
            if (err == EINTR) {
                continue;
            }
            return err;
        }
        if (n == 0) {
            return ENOSPC;
        }
        put += static_cast<std::size_t>(n);
    }
    return 0;
}

constexpr std::size_t tableBytes = tableLength * recordSize;
using TableBytes = std::array<std::uint8_t, tableBytes>;

// Removes the new file and raises the error that stopped the save.
[[noreturn]] void abandonSave(ScoreFileOps& ops, const std::string& tempPath, int err) {
    ops.remove(tempPath);
    fail(err);
}

struct OldFile {
    bool exists = false;
    mode_t mode = 0;  // permission bits
};

// The player may have made the table read-only; replacing it by a rename would ignore that.
// The permission bits are kept for the file that replaces it.
OldFile probeOldFile(ScoreFileOps& ops, const std::string& path) {
    const int fd = ops.openExisting(path, O_WRONLY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            return {};
        }
        fail(err);
    }
    struct stat st {};
    if (const int err = errorOf(ops.status(fd, st)); err != 0) {
        ops.close(fd);  // the status's error is the one to report, not the close's
        fail(err);
    }
    if (const int err = errorOf(ops.close(fd)); err != 0) {
        fail(err);
    }
    return {true, static_cast<mode_t>(st.st_mode & 07777)};
}

// Puts back what a failed rewrite in place overwrote, as far as the file still lets us.
void restoreQuietly(ScoreFileOps& ops, int fd, const TableBytes& old, std::size_t oldLength,
                    off_t oldSize) {
    if (ops.seek(fd, 0) == 0 && writeFully(ops, fd, old.data(), oldLength) == 0) {
        if (oldSize < static_cast<off_t>(tableBytes)) {
            ops.truncate(fd, oldSize);
        }
        ops.flush(fd);
    }
}

// The directory refuses new files, so the old file is overwritten where it lies. That cannot be
// atomic; instead the new table goes out in one write from the file's start, over bytes that are
// already there, so the file is never cut short, and a write or flush that fails puts the old
// bytes back before the error is raised.
void rewriteInPlace(ScoreFileOps& ops, const std::string& path, const TableBytes& bytes) {
    const int fd = ops.openExisting(path, O_RDWR);
    if (fd < 0) {
        fail(errno);
    }
    struct stat st {};
    TableBytes old{};
    ReadResult oldRead;
    oldRead.err = errorOf(ops.status(fd, st));
    if (oldRead.err == 0) {
        oldRead = readFully(ops, fd, old.data(), old.size());
    }
    if (oldRead.err != 0) {
        ops.close(fd);
        fail(oldRead.err);
    }
    int err = ops.seek(fd, 0) == 0 ? 0 : errno;
    if (err == 0) {
        err = writeFully(ops, fd, bytes.data(), bytes.size());
    }
    if (err == 0) {
        err = errorOf(ops.flush(fd));
    }
    if (err != 0) {
        restoreQuietly(ops, fd, old, oldRead.got, st.st_size);
        ops.close(fd);
        fail(err);
    }
    // Bytes past the tenth record are never read; a save leaves a table of exactly ten.
    if (st.st_size > static_cast<off_t>(tableBytes)) {
        err = errorOf(ops.truncate(fd, static_cast<off_t>(tableBytes)));
        if (err == 0) {
            err = errorOf(ops.flush(fd));
        }
        if (err != 0) {
            ops.close(fd);
            fail(err);
        }
    }
    if (const int closeErr = errorOf(ops.close(fd)); closeErr != 0) {
        fail(closeErr);
    }
}

// Only a directory that will not take the new file sends the save to a rewrite in place; a full
// disk or a lack of descriptors would fail the rewrite too, or worse, halfway.
bool directoryRefused(int err) {
    return err == EACCES || err == EPERM;
}

// Writes the new table beside the old file, flushes it, renames it over the old one and flushes
// the directory, so the rename outlives a power cut. False, with nothing written, when the
// directory refused the new file; any other failure raises its error.
bool replaceByRename(ScoreFileOps& ops, const std::string& path, const TableBytes& bytes,
                     const OldFile& old) {
    // One name per process, so two games in one directory never write the same new file.
    const std::string tempPath = newFilePath(path, ::getpid());
    const int fd = ops.createNew(tempPath);
    if (fd < 0) {
        const int err = errno;
        if (old.exists && directoryRefused(err)) {
            return false;
        }
        fail(err);
    }
    int err = old.exists ? errorOf(ops.setMode(fd, old.mode)) : 0;
    if (err == 0) {
        err = writeFully(ops, fd, bytes.data(), bytes.size());
    }
    if (err == 0) {
        err = errorOf(ops.flush(fd));
    }
    if (err != 0) {
        ops.close(fd);
        abandonSave(ops, tempPath, err);
    }
    if (const int closeErr = errorOf(ops.close(fd)); closeErr != 0) {
        abandonSave(ops, tempPath, closeErr);
    }
    if (const int renameErr = errorOf(ops.rename(tempPath, path)); renameErr != 0) {
        abandonSave(ops, tempPath, renameErr);
    }
    // A file system that cannot flush a directory (EINVAL) keeps its renames its own way.
    if (const int syncErr = errorOf(ops.syncDirectory(folderOf(path))); syncErr != 0 && syncErr != EINVAL) {
        fail(syncErr);
    }
    return true;
}

}  // namespace

// A table the player has made a symbolic link is saved where the link points, so the link
// stays a link. Whatever stops the walk (no such file, a missing folder) is left for the
// save's own steps to report.
std::string resolvedScoreFile(ScoreFileOps& ops, const std::string& path) {
    constexpr int maxLinks = 40;  // as the kernel allows before ELOOP
    std::string current = path;
    for (int i = 0; i < maxLinks; ++i) {
        std::string target;
        if (ops.readLink(current, target) != 0) {
            return current;
        }
        current = !target.empty() && target.front() == '/' ? target : folderPrefix(current) + target;
    }
    fail(ELOOP);
}

std::string scoreFilePath(const std::string& table) {
    return table + ".score";
}

bool readScoreFile(ScoreFileOps& ops, const std::string& path, std::span<TScore, tableLength> slots) {
    if (!ops.isFile(path)) {
        return false;
    }
    const int fd = ops.openExisting(path, O_RDWR);
    if (fd < 0) {
        fail(errno);
    }
    for (TScore& slot : slots) {
        ScoreRecord record{};
        const ReadResult read = readFully(ops, fd, record.data(), record.size());
        if (read.err != 0) {
            ops.close(fd);  // the read's error is the one to report, not the close's
            fail(read.err);
        }
        if (read.got < record.size()) {
            overlayRecord(slot, std::span(record.data(), read.got));
            ops.close(fd);
            throw ScoreFileError(ScoreFileError::readBeyondEnd);
        }
        slot = decodeRecord(record);
    }
    if (const int err = errorOf(ops.close(fd)); err != 0) {
        fail(err);
    }
    return true;
}

std::string newFilePath(const std::string& path, pid_t pid) {
    return path + ".new-" + std::to_string(pid);
}

void writeScoreFile(ScoreFileOps& ops, const std::string& path,
                    std::span<const TScore, tableLength> slots) {
    TableBytes bytes{};
    for (std::size_t i = 0; i < tableLength; ++i) {
        const ScoreRecord record = encodeRecord(slots[i]);
        std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i * recordSize));
    }

    const std::string file = resolvedScoreFile(ops, path);
    const OldFile old = probeOldFile(ops, file);
    if (replaceByRename(ops, file, bytes, old)) {
        removeLeftoverSaves(ops, file);
    } else {
        rewriteInPlace(ops, file, bytes);
    }
}
