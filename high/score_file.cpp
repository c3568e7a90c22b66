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

// Reads until count bytes or the end of the file; -1 with errno on failure.
ssize_t readFully(ScoreFileOps& ops, int fd, std::uint8_t* buf, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ops.read(fd, buf + got, count - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// A write that takes nothing means the disk has no room left.
bool writeFully(ScoreFileOps& ops, int fd, const std::uint8_t* buf, std::size_t count) {
    std::size_t put = 0;
    while (put < count) {
        const ssize_t n = ops.write(fd, buf + put, count - put);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        put += static_cast<std::size_t>(n);
    }
    return true;
}

// The file is already failing; its error is the one to report, not the close's.
void closeQuietly(ScoreFileOps& ops, int fd) {
    const int saved = errno;
    ops.close(fd);
    errno = saved;
}

[[noreturn]] void failWithErrno() {
    throw ScoreFileError::fromErrno(errno);
}

constexpr std::size_t tableBytes = tableLength * recordSize;
using TableBytes = std::array<std::uint8_t, tableBytes>;

// Removes the new file and raises the error that stopped the save.
[[noreturn]] void abandonSave(ScoreFileOps& ops, const std::string& tempPath, int err) {
    ops.remove(tempPath);
    throw ScoreFileError::fromErrno(err);
}

// A table the player has made a symbolic link is saved where the link points, so the link
// stays a link. Whatever stops the walk (no such file, a missing folder) is left for the
// save's own steps to report.
std::string followLinks(ScoreFileOps& ops, const std::string& path) {
    constexpr int maxLinks = 40;  // as the kernel allows before ELOOP
    std::string current = path;
    for (int i = 0; i < maxLinks; ++i) {
        std::string target;
        if (ops.readLink(current, target) != 0) {
            return current;
        }
        current = !target.empty() && target.front() == '/' ? target : folderPrefix(current) + target;
    }
    errno = ELOOP;
    failWithErrno();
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
        if (errno == ENOENT) {
            return {};
        }
        failWithErrno();
    }
    struct stat st {};
    if (ops.status(fd, st) != 0) {
        closeQuietly(ops, fd);
        failWithErrno();
    }
    if (ops.close(fd) != 0) {
        failWithErrno();
    }
    return {true, static_cast<mode_t>(st.st_mode & 07777)};
}

// Puts back what a failed rewrite in place overwrote, as far as the file still lets us.
void restoreQuietly(ScoreFileOps& ops, int fd, const TableBytes& old, std::size_t oldLength,
                    off_t oldSize) {
    const int saved = errno;
    if (ops.seek(fd, 0) == 0 && writeFully(ops, fd, old.data(), oldLength)) {
        if (oldSize < static_cast<off_t>(tableBytes)) {
            ops.truncate(fd, oldSize);
        }
        ops.flush(fd);
    }
    errno = saved;
}

// The directory refuses new files, so the old file is overwritten where it lies. That cannot be
// atomic; instead the new table goes out in one write from the file's start, over bytes that are
// already there, so the file is never cut short, and a write or flush that fails puts the old
// bytes back before the error is raised.
void rewriteInPlace(ScoreFileOps& ops, const std::string& path, const TableBytes& bytes) {
    const int fd = ops.openExisting(path, O_RDWR);
    if (fd < 0) {
        failWithErrno();
    }
    struct stat st {};
    TableBytes old{};
    const ssize_t oldLength = ops.status(fd, st) == 0 ? readFully(ops, fd, old.data(), old.size()) : -1;
    if (oldLength < 0) {
        closeQuietly(ops, fd);
        failWithErrno();
    }
    if (ops.seek(fd, 0) != 0 || !writeFully(ops, fd, bytes.data(), bytes.size()) || ops.flush(fd) != 0) {
        restoreQuietly(ops, fd, old, static_cast<std::size_t>(oldLength), st.st_size);
        closeQuietly(ops, fd);
        failWithErrno();
    }
    // Bytes past the tenth record are never read; a save leaves a table of exactly ten.
    if (st.st_size > static_cast<off_t>(tableBytes) &&
        (ops.truncate(fd, static_cast<off_t>(tableBytes)) != 0 || ops.flush(fd) != 0)) {
        closeQuietly(ops, fd);
        failWithErrno();
    }
    if (ops.close(fd) != 0) {
        failWithErrno();
    }
}

// Only a directory that will not take the new file sends the save to a rewrite in place; a full
// disk or a lack of descriptors would fail the rewrite too, or worse, halfway.
bool directoryRefused(int err) {
    return err == EACCES || err == EPERM;
}

// Writes the new table beside the old file, flushes it, renames it over the old one and flushes
// the directory, so the rename outlives a power cut. Returns false, with errno, when the
// directory refused the new file.
bool replaceByRename(ScoreFileOps& ops, const std::string& path, const TableBytes& bytes,
                     const OldFile& old) {
    // One name per process, so two games in one directory never write the same new file.
    const std::string tempPath = newFilePath(path, ::getpid());
    const int fd = ops.createNew(tempPath);
    if (fd < 0) {
        if (old.exists && directoryRefused(errno)) {
            return false;
        }
        failWithErrno();
    }
    if ((old.exists && ops.setMode(fd, old.mode) != 0) ||
        !writeFully(ops, fd, bytes.data(), bytes.size()) || ops.flush(fd) != 0) {
        const int err = errno;
        closeQuietly(ops, fd);
        abandonSave(ops, tempPath, err);
    }
    if (ops.close(fd) != 0) {
        abandonSave(ops, tempPath, errno);
    }
    if (ops.rename(tempPath, path) != 0) {
        abandonSave(ops, tempPath, errno);
    }
    // A file system that cannot flush a directory (EINVAL) keeps its renames its own way.
    if (ops.syncDirectory(folderOf(path)) != 0 && errno != EINVAL) {
        failWithErrno();
    }
    return true;
}

}  // namespace

std::string scoreFilePath(const std::string& table) {
    return table + ".score";
}

bool readScoreFile(ScoreFileOps& ops, const std::string& path, std::span<TScore, tableLength> slots) {
    if (!ops.isFile(path)) {
        return false;
    }
    const int fd = ops.openExisting(path, O_RDWR);
    if (fd < 0) {
        failWithErrno();
    }
    for (TScore& slot : slots) {
        ScoreRecord record{};
        const ssize_t got = readFully(ops, fd, record.data(), record.size());
        if (got < 0) {
            closeQuietly(ops, fd);
            failWithErrno();
        }
        if (static_cast<std::size_t>(got) < record.size()) {
            overlayRecord(slot, std::span(record.data(), static_cast<std::size_t>(got)));
            closeQuietly(ops, fd);
            throw ScoreFileError(ScoreFileError::readBeyondEnd);
        }
        slot = decodeRecord(record);
    }
    if (ops.close(fd) != 0) {
        failWithErrno();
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

    const std::string file = followLinks(ops, path);
    const OldFile old = probeOldFile(ops, file);
    if (replaceByRename(ops, file, bytes, old)) {
        removeLeftoverSaves(ops, file);
    } else {
        rewriteInPlace(ops, file, bytes);
    }
}
