// SPDX-License-Identifier: GPL-3.0-or-later
// The handful of system calls a score file is read and written with, behind one seam so a
// test can make any single step fail the way a full disk or a refused write would.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

// Each call behaves like the POSIX call it is named after: -1 and errno on failure.
class ScoreFileOps {
public:
    virtual ~ScoreFileOps() = default;

    // Whether the path names something other than a directory, as a file-exists test does.
    virtual bool isFile(const std::string& path);
    // Opens a file that is already there.
    virtual int openExisting(const std::string& path, int flags);
    // Creates (or empties) a file for writing, with the usual permissions less the umask.
    virtual int createNew(const std::string& path);
    virtual ssize_t read(int fd, void* buf, std::size_t count);
    virtual ssize_t write(int fd, const void* buf, std::size_t count);
    // Flushes the file's data to the disk (fsync).
    virtual int flush(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);

    // What a symbolic link points to, as written in the link (readlink); EINVAL for anything
    // that is not a link.
    virtual int readLink(const std::string& path, std::string& target);
    // The open file's mode and size (fstat).
    virtual int status(int fd, struct stat& st);
    // Sets the open file's permission bits (fchmod).
    virtual int setMode(int fd, mode_t mode);
    // Moves to a byte offset from the file's start (lseek); the offset, or -1.
    virtual off_t seek(int fd, off_t offset);
    // Cuts or extends the open file to a length (ftruncate).
    virtual int truncate(int fd, off_t length);
    // Flushes a directory's entries to the disk, so a rename in it survives a power cut.
    virtual int syncDirectory(const std::string& dir);

    // The names of a folder's entries (opendir and readdir), "." and ".." among them.
    virtual int listFolder(const std::string& dir, std::vector<std::string>& names);
    // Whether a process is there, by sending it no signal (kill with signal 0): ESRCH when no
    // process has that id, EPERM when one has but we may not signal it.
    virtual int probeProcess(pid_t pid);

    // Opens a folder read-only, to lock it: nothing is added to it.
    virtual int openFolder(const std::string& dir);
    // Takes an exclusive lock on the open file unless another open file holds one (flock with
    // LOCK_EX | LOCK_NB): EWOULDBLOCK when one does. Closing the descriptor lets go of it, and so
    // does the death of the process.
    virtual int tryLock(int fd);

    // The real calls.
    static ScoreFileOps& system();
};
