// SPDX-License-Identifier: GPL-3.0-or-later
// The real system calls behind the score-file seam.
#include "high/score_file_ops.h"

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// stat follows symbolic links, so a link to a file counts as a file and a dangling link does not;
// a path stat cannot reach, whether missing or behind a refused folder, reads as false.
bool ScoreFileOps::isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

int ScoreFileOps::openExisting(const std::string& path, int flags) {
    // O_CLOEXEC is added to whatever flags the caller passes, so no program the game starts
    // inherits the descriptor.
    return ::open(path.c_str(), flags | O_CLOEXEC);
}

int ScoreFileOps::createNew(const std::string& path) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, instead of
    // writing through it; 0666 less a umask of 022 gives 0644.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
}

ssize_t ScoreFileOps::read(int fd, void* buf, std::size_t count) {
    return ::read(fd, buf, count);
}

ssize_t ScoreFileOps::write(int fd, const void* buf, std::size_t count) {
    return ::write(fd, buf, count);
}

int ScoreFileOps::flush(int fd) {
    return ::fsync(fd);
}

int ScoreFileOps::close(int fd) {
    return ::close(fd);
}

int ScoreFileOps::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

int ScoreFileOps::remove(const std::string& path) {
    return ::unlink(path.c_str());
}

int ScoreFileOps::readLink(const std::string& path, std::string& target) {
    char buf[4096];
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
    if (n < 0) {
        return -1;
    }
    // readlink neither ends the text with a null nor says whether it cut it short, so a result
    // that fills all 4096 bytes may be cut and is refused as ENAMETOOLONG.
    if (static_cast<std::size_t>(n) == sizeof buf) {
        errno = ENAMETOOLONG;
        return -1;
    }
    target.assign(buf, static_cast<std::size_t>(n));
    return 0;
}

int ScoreFileOps::status(int fd, struct stat& st) {
    return ::fstat(fd, &st);
}

int ScoreFileOps::setMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

off_t ScoreFileOps::seek(int fd, off_t offset) {
    return ::lseek(fd, offset, SEEK_SET);
}

int ScoreFileOps::truncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int ScoreFileOps::syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int result = ::fsync(fd);
    // close may overwrite errno, so the fsync's error is put back for the caller.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
}

int ScoreFileOps::listFolder(const std::string& dir, std::vector<std::string>& names) {
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr) {
        return -1;
    }
    int err = 0;
    while (true) {
        errno = 0;  // readdir ends the folder and fails alike, with a null entry
        const dirent* entry = ::readdir(folder);
        if (entry == nullptr) {
            err = errno;
            break;
        }
        names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    // errno is readdir's, or zero at a normal end; closedir's own is not reported. Names read
    // before a failure stay appended to whatever the vector already held.
    errno = err;
    return err == 0 ? 0 : -1;
}

int ScoreFileOps::probeProcess(pid_t pid) {
    return ::kill(pid, 0);
}

int ScoreFileOps::openFolder(const std::string& dir) {
    return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int ScoreFileOps::tryLock(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

ScoreFileOps& ScoreFileOps::system() {
    static ScoreFileOps real;
    return real;
}
