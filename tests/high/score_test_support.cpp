// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the score-file tests.
#include "score_test_support.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "high/score_file_error.h"

namespace fs = std::filesystem;

namespace {

// The id is used both as the group and as the user that a root test run drops to.
constexpr uid_t nobody = 65534;

// Loops because write may take only part of the text. It gives up silently on an error or a
// zero-byte write, so the parent reads a shorter result.
void writeAll(int fd, const std::string& text) {
    std::size_t put = 0;
    while (put < text.size()) {
        const ssize_t n = ::write(fd, text.data() + put, text.size() - put);
        if (n <= 0) {
            return;
        }
        put += static_cast<std::size_t>(n);
    }
}

// ScoreFileError is caught first so that its code is reported. An exception of any type not caught
// here ends the child abnormally, which the parent reports as "setup failed: child died".
std::string runAction(const std::function<void()>& action) {
    try {
        action();
        return "ok";
    } catch (const ScoreFileError& e) {
        return "error " + std::to_string(e.code()) + " " + e.what();
    } catch (const std::exception& e) {
        return std::string("other ") + e.what();
    }
}

std::string dropToNobody() {
    if (::geteuid() != 0) {
        return {};  // permission bits already hold for an ordinary user
    }
    // The supplementary groups and the gid go first, because once setuid gives up root the process
    // can no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
        return std::string("setup failed: ") + std::strerror(errno);
    }
    // Checks the effective ids as well, so a call that returned 0 without dropping privilege is
    // still caught.
    if (::geteuid() != nobody || ::getegid() != nobody) {
        return "setup failed: still privileged";
    }
    return {};
}

}  // namespace

::testing::AssertionResult saveFails(ScoreTable& scores, const std::string& table, int code,
                                     const char* text) {
    try {
        scores.savescores(table);
    } catch (const ScoreFileError& e) {
        if (e.code() == code && std::strcmp(e.what(), text) == 0) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the save failed with " << e.code() << " \"" << e.what() << "\", not " << code
               << " \"" << text << "\"";
    }
    return ::testing::AssertionFailure() << "the save went through";
}

// A file that cannot be opened gives an empty result.
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Layout: byte 0 is the length, bytes 1 to 7 the name, and bytes 8 to 11 the score, least
// significant byte first. For example, score 100 gives 64 00 00 00 and -1 gives ff ff ff ff. A
// lengthByte of 0 or more overrides the name's size. A longer name is cut to seven bytes, but its
// untruncated size is still used as the length byte.
Bytes recordBytes(std::string_view latin1Name, std::int32_t score, int lengthByte) {
    Bytes record(12, 0);
    record[0] = static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : static_cast<int>(latin1Name.size()));
    for (std::size_t i = 0; i < latin1Name.size() && i < 7; ++i) {
        record[1 + i] = static_cast<std::uint8_t>(latin1Name[i]);
    }
    const auto u = static_cast<std::uint32_t>(score);
    for (int i = 0; i < 4; ++i) {
        record[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    return record;
}

Bytes concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Slot 11 is never written, so the result is always 10 × 12 = 120 bytes.
Bytes tableBytes(const ScoreTable& table) {
    Bytes all;
    for (int slot = 1; slot <= 10; ++slot) {
        const ScoreRecord record = encodeRecord(table[slot]);
        all.insert(all.end(), record.begin(), record.end());
    }
    return all;
}

std::vector<std::string> dirEntries() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The action runs in a forked child so that changing the user never touches the test process, and
// the child's result comes back through the pipe. The child leaves with _exit(0) after writing, so
// a status other than a normal exit with code 0 means it died before reporting.
std::string outcomeAsNobody(const std::function<void()>& action) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::string("setup failed: pipe: ") + std::strerror(errno);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        return std::string("setup failed: fork: ") + std::strerror(errno);
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string result = dropToNobody();
        if (result.empty()) {
            result = runAction(action);
        }
        writeAll(fds[1], result);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buf[256];
    ssize_t n = 0;
    // Reads until end of file, which comes only once the child's write end is closed. The parent
    // closes its own copy first, because otherwise the read would never end. A read interrupted by
    // a signal is retried.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) {
            result.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "setup failed: child died, status " + std::to_string(status);
    }
    return result;
}
