// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, waiting for and stopping the end-to-end tests' programs, each by its process id.
#include "tests/e2e/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The child says why it gives up before exec, since nobody else can.
[[noreturn]] void fail(const char* why, int code) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, why, std::strlen(why));
    _exit(code);
}

// In the child, between fork and exec (the tests fork from their one thread).
void becomeChild(const std::vector<std::string>& argv, const std::string& workDir,
                 const Environment& extraEnv, std::optional<RunAs> user, int stdoutFd,
                 pid_t parent) {
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0)) {
        fail("child process: cannot switch to the session's user\n", 126);
    }
    // A test killed for its time limit takes its children with it. Set after the change of
    // user, which clears it.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
        _exit(125);
    }
    // A child run as another user starts in "/" when given no folder: the test's own working
    // folder may lie where that user cannot go (a build tree in root's home).
    const std::string folder = workDir.empty() && user ? "/" : workDir;
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
        fail("child process: cannot enter its working folder\n", 127);
    }
    // The game speaks English to the tests that read its titles, whatever the machine's
    // language; a test of another language sets its own locale variables after these.
    Environment env{"LC_ALL=C.UTF-8", "LANGUAGE"};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    for (const std::string& e : env) {
        if (e.find('=') == std::string::npos) {
            unsetenv(e.c_str());
        } else {
            putenv(const_cast<char*>(e.c_str()));
        }
    }
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(stdoutFd >= 0 ? stdoutFd : devNull, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    execvp(args[0], args.data());
    const char* error = std::strerror(errno);
    for (const char* part : {static_cast<const char*>("child process: cannot start "),
                             static_cast<const char*>(args[0]), ": ", error, "\n"}) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, part, std::strlen(part));
    }
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& workDir,
                           const Environment& extraEnv, std::optional<RunAs> user, int stdoutFd) {
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        becomeChild(argv, workDir, extraEnv, user, stdoutFd, parent);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && running()) {
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100 && running(); ++i) {
            pause(20);
        }
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
}

bool ChildProcess::running() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        pid_ = -1;
        status_ = status;
        return false;
    }
    return true;
}

bool ChildProcess::waitForSuccess(std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (running() && Clock::now() < end) {
        pause(10);
    }
    return !running() && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

std::optional<std::string> runToEnd(const std::vector<std::string>& argv, const Environment& env,
                                    std::optional<RunAs> user, std::chrono::milliseconds timeout) {
    int fds[2];
    // Close-on-exec, so that no other child holds the pipe open; dup2 gives the child its copy.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const auto end = Clock::now() + timeout;
    ChildProcess child(argv, "", env, user, fds[1]);
    close(fds[1]);
    // Read while it runs: a child whose output fills the pipe would never end.
    std::string output;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (!child.waitForSuccess(std::max(left, std::chrono::milliseconds(0)))) {
        return std::nullopt;
    }
    return output;
}
