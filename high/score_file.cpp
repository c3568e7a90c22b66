// The score file on disk: a short read fails like the end of a typed file, a save never
// leaves a half-written table behind.
#include "high/score_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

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

// Removes the new file and raises the error that stopped the save.
[[noreturn]] void abandonSave(ScoreFileOps& ops, const std::string& tempPath, int err) {
    ops.remove(tempPath);
    throw ScoreFileError::fromErrno(err);
}

// The player may have made the table read-only; replacing it by a rename would ignore that.
void checkOldFileWritable(ScoreFileOps& ops, const std::string& path) {
    const int fd = ops.openExisting(path, O_WRONLY);
    if (fd < 0) {
        if (errno == ENOENT) {
            return;
        }
        failWithErrno();
    }
    if (ops.close(fd) != 0) {
        failWithErrno();
    }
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

void writeScoreFile(ScoreFileOps& ops, const std::string& path,
                    std::span<const TScore, tableLength> slots) {
    std::array<std::uint8_t, tableLength * recordSize> bytes{};
    for (std::size_t i = 0; i < tableLength; ++i) {
        const ScoreRecord record = encodeRecord(slots[i]);
        std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i * recordSize));
    }

    checkOldFileWritable(ops, path);

    // One name per process, so two games in one directory never write the same new file.
    const std::string tempPath = path + ".new-" + std::to_string(::getpid());
    const int fd = ops.createNew(tempPath);
    if (fd < 0) {
        failWithErrno();
    }
    if (!writeFully(ops, fd, bytes.data(), bytes.size()) || ops.flush(fd) != 0) {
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
}
