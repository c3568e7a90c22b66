// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment loses nothing: the file holds exactly the table before the save
// or exactly the one it was writing, and the next save leaves no new file behind. Run by root,
// the loop runs as uid 65534 from its own copy in a temporary folder, since the build tree may lie
// where that user cannot go (a clone in root's home).
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/high/save_loop_table.h"
#include "score_test_support.h"

namespace {

constexpr int kills = 300;
constexpr uid_t nobody = 65534;

struct KillCase {
    const char* label;
    mode_t dirMode;
    bool asNobody;  // in a folder nobody may not write, the table is rewritten in place
};

// The save loop's program copied into a temporary folder anyone may enter, removed at the end.
class SaveLoopCopy {
public:
    SaveLoopCopy() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "veltrix-save-loop-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error(std::string("no folder for the save loop: ") + std::strerror(errno));
        }
        folder_ = pattern;
        fs::permissions(folder_, fs::perms(0755));
        program_ = folder_ / "score_save_loop";
        fs::copy_file(SAVE_LOOP_PROGRAM, program_);
        fs::permissions(program_, fs::perms(0755));
    }
    ~SaveLoopCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SaveLoopCopy(const SaveLoopCopy&) = delete;
    SaveLoopCopy& operator=(const SaveLoopCopy&) = delete;

    const std::string& program() const { return program_.native(); }

private:
    std::filesystem::path folder_;
    std::filesystem::path program_;
};

// The save loop, started on save k with its notes on a pipe.
class SaveLoop {
public:
    SaveLoop(const std::string& program, std::int64_t k, bool asNobody) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            if (asNobody && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)) {
                ::_exit(3);
            }
            const std::string first = std::to_string(k);
            ::execl(program.c_str(), program.c_str(), first.c_str(), static_cast<char*>(nullptr));
            ::_exit(4);
        }
        ::close(fds[1]);
        notes_ = fds[0];
    }
    ~SaveLoop() {
        stop();
        if (notes_ >= 0) {
            ::close(notes_);
        }
    }

    bool started() const { return pid_ > 0 && notes_ >= 0; }

    // Waits for the note of the loop's first save, so the kill lands among saves, not before.
    bool awaitFirstNote() {
        char c = 0;
        while (true) {
            const ssize_t n = ::read(notes_, &c, 1);
            if (n == 1) {
                notesText_ += c;
                if (c == '\n') {
                    return true;
                }
            } else if (n == 0 || errno != EINTR) {
                return false;
            }
        }
    }

    // SIGKILL, then the number of the last save the loop had begun.
    std::int64_t kill() {
        ::kill(pid_, SIGKILL);
        stop();
        char buf[4096];
        ssize_t n = 0;
        while ((n = ::read(notes_, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0) {
                notesText_.append(buf, static_cast<std::size_t>(n));
            }
        }
        // A note cut short by the kill names a save that never began.
        const std::size_t end = notesText_.rfind('\n');
        const std::size_t start = end == 0 ? std::string::npos : notesText_.rfind('\n', end - 1);
        const std::size_t first = start == std::string::npos ? 0 : start + 1;
        return std::stoll(notesText_.substr(first, end - first));
    }

    bool diedOfTheKill() const { return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }

private:
    void stop() {
        if (pid_ > 0 && !reaped_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            reaped_ = true;
        }
    }

    pid_t pid_ = -1;
    int notes_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    std::string notesText_;
};

bool hasLeftovers() {
    for (const std::string& name : dirEntries()) {
        if (name != "veltrix.score") {
            return true;
        }
    }
    return false;
}

class ScoreSaveKilled : public ScoreDirTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ScoreSaveKilled, LeavesTheOldOrTheNewTableAndTheNextSaveTidiesUp) {
    const KillCase& c = GetParam();
    const SaveLoopCopy copy;
    std::mt19937 random(20260);
    std::uniform_int_distribution<int> moment(0, 3000);  // microseconds into the loop
    saveLoopTable(0).savescores("veltrix");
    ASSERT_EQ(::chmod("veltrix.score", 0666), 0);
    ASSERT_EQ(::chmod(".", c.dirMode), 0);

    std::int64_t k = 1;
    int cutMidSave = 0;
    int lost = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SaveLoop loop(copy.program(), k, c.asNobody);
        ASSERT_TRUE(loop.started());
        ASSERT_TRUE(loop.awaitFirstNote()) << "kill " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        const std::int64_t begun = loop.kill();
        ASSERT_TRUE(loop.diedOfTheKill()) << "kill " << kill;

        const Bytes file = readBytes("veltrix.score");
        const bool old = file == tableBytes(saveLoopTable(begun - 1));
        const bool fresh = file == tableBytes(saveLoopTable(begun));
        if (!old && !fresh) {
            ++lost;
            ADD_FAILURE() << "kill " << kill << " during save " << begun << " left " << file.size()
                          << " bytes that are neither table";
        }
        cutMidSave += hasLeftovers() ? 1 : 0;

        // The next save, by another process as a new game would make it.
        k = begun + 1;
        const std::string outcome = outcomeAsNobody([k] { saveLoopTable(k).savescores("veltrix"); });
        ASSERT_EQ(outcome, "ok") << "kill " << kill;
        ASSERT_EQ(dirEntries(), std::vector<std::string>{"veltrix.score"}) << "kill " << kill;
        ASSERT_EQ(readBytes("veltrix.score"), tableBytes(saveLoopTable(k)));
        ++k;
    }
    ASSERT_EQ(::chmod(".", 0755), 0);
    EXPECT_EQ(lost, 0);
    std::cout << "[ kills    ] " << kills << " kills survived, " << cutMidSave
              << " of them left a new file behind, " << lost << " tables lost, " << k
              << " saves begun\n";
    RecordProperty("kills", kills);
    RecordProperty("cutMidSave", cutMidSave);
    RecordProperty("tablesLost", lost);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ScoreSaveKilled,
    ::testing::Values(KillCase{"renamedIntoPlace", 0777, false},
                      KillCase{"rewrittenInPlace", 0555, true}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
