// SPDX-License-Identifier: GPL-3.0-or-later
// Another game's process for the tests of two games at once: the rank loop program started in
// the current directory, its standard output read line by line, ended by its id.
#pragma once

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

class RankLoopProcess {
public:
    explicit RankLoopProcess(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            return;
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(RANK_LOOP_PROGRAM));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execv(RANK_LOOP_PROGRAM, argv.data());
            ::_exit(4);
        }
        ::close(fds[1]);
        output_ = fds[0];
    }
    ~RankLoopProcess() {
        if (running()) {
            kill();
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }
    RankLoopProcess(const RankLoopProcess&) = delete;
    RankLoopProcess& operator=(const RankLoopProcess&) = delete;

    bool started() const { return pid_ > 0 && output_ >= 0; }
    bool running() const { return pid_ > 0 && !reaped_; }

    // Reads its output until the line is there, or it ends it, or the time is up.
    bool awaitLine(const std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (text_.find(line + "\n") == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) {
                return false;
            }
        }
        return true;
    }

    // Waits for it to end by itself and reads what it wrote: its exit status, or -1 when a signal
    // ended it.
    int finish() {
        while (readSome(-1)) {
        }
        reap();
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        reap();
    }
    bool diedOfTheKill() const { return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }

    const std::string& output() const { return text_; }

private:
    bool readSome(int timeoutMs) {
        pollfd ready{output_, POLLIN, 0};
        int polled = 0;
        while ((polled = ::poll(&ready, 1, timeoutMs)) < 0 && errno == EINTR) {
        }
        if (polled <= 0) {
            return false;
        }
        char buf[4096];
        ssize_t n = 0;
        while ((n = ::read(output_, buf, sizeof buf)) < 0 && errno == EINTR) {
        }
        if (n <= 0) {
            return false;
        }
        text_.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    void reap() {
        if (pid_ > 0 && !reaped_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            reaped_ = true;
        }
    }

    pid_t pid_ = -1;
    int output_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    std::string text_;
};
