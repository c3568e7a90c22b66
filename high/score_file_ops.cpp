// The real system calls behind the score-file seam.
#include "high/score_file_ops.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ScoreFileOps::isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

int ScoreFileOps::openExisting(const std::string& path, int flags) {
    return ::open(path.c_str(), flags | O_CLOEXEC);
}

int ScoreFileOps::createNew(const std::string& path) {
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

ScoreFileOps& ScoreFileOps::system() {
    static ScoreFileOps real;
    return real;
}
