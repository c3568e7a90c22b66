// SPDX-License-Identifier: GPL-3.0-or-later
// Programs the end-to-end tests start: the display server, the game and the input and screen
// tools, each ended by its process id so that nothing outlives the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Who a child runs as. The Wayland compositor refuses root, so a test run by root hands its
// session to an unprivileged account.
struct RunAs {
    uid_t uid;
    gid_t gid;
};

// Environment entries: "NAME=value" sets a variable, a bare "NAME" removes it.
using Environment = std::vector<std::string>;

// A child process, ended when this goes out of scope: asked with SIGTERM, then killed.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& workDir,
                 const Environment& extraEnv, std::optional<RunAs> user = std::nullopt,
                 int stdoutFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // True when the child ended by itself within the timeout, with status 0.
    bool waitForSuccess(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs a program to its end and returns what it wrote to its standard output, or nothing when it
// failed or outlived the timeout (it is killed then).
std::optional<std::string> runToEnd(const std::vector<std::string>& argv, const Environment& env,
                                    std::optional<RunAs> user, std::chrono::milliseconds timeout);
