// SPDX-License-Identifier: GPL-3.0-or-later
// Another game saving into the same table, for the tests of two games at once. Runs in the current
// directory in one of two ways:
//   race NAME SEED FIRST STRIDE COUNT PAUSE_US: offers the scores FIRST, FIRST + STRIDE, ...
//     (COUNT of them, in an order shuffled by SEED) to the "veltrix" table one by one, as a game
//     over does: load the table, and for a score that earns a place wait up to PAUSE_US
//     microseconds (the player typing a name), then rank it under NAME into the file. At the end
//     it writes "saved N" and "longest wait US" (the longest it waited for the lock) and a
//     newline after each. Any error ends it with status 1 and the error on its standard error.
//   hold STEP: ranks one entry ("Holder", score 5000) into the table and, once it holds the lock,
//     stops at STEP of the save (read: reading the table again, write: writing the new file,
//     rename: putting it in place), writes "holding" and a newline and waits to be killed.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "high/score_file_error.h"
#include "high/score_file_ops.h"
#include "high/score_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real calls, timing each wait for the lock from the folder's opening to the lock taken.
class TimingOps : public ScoreFileOps {
public:
    int openFolder(const std::string& dir) override {
        asked_ = Clock::now();
        return ScoreFileOps::openFolder(dir);
    }
    int tryLock(int fd) override {
        const int result = ScoreFileOps::tryLock(fd);
        if (result == 0) {
            longest = std::max(longest, Clock::now() - asked_);
        }
        return result;
    }

    Clock::duration longest{};

private:
    Clock::time_point asked_;
};

// The real calls, until the save reaches the chosen step with the lock held: there it stops.
class HangingOps : public ScoreFileOps {
public:
    explicit HangingOps(std::string_view step) : step_(step) {}

    int tryLock(int fd) override {
        const int result = ScoreFileOps::tryLock(fd);
        locked_ = locked_ || result == 0;
        return result;
    }
    ssize_t read(int fd, void* buf, std::size_t count) override {
        hangAt("read");
        return ScoreFileOps::read(fd, buf, count);
    }
    ssize_t write(int fd, const void* buf, std::size_t count) override {
        hangAt("write");
        return ScoreFileOps::write(fd, buf, count);
    }
    int rename(const std::string& from, const std::string& to) override {
        hangAt("rename");
        return ScoreFileOps::rename(from, to);
    }

private:
    void hangAt(std::string_view step) const {
        if (!locked_ || step != step_) {
            return;
        }
        constexpr std::string_view note = "holding\n";
        if (::write(STDOUT_FILENO, note.data(), note.size()) != static_cast<ssize_t>(note.size())) {
            std::_Exit(EXIT_FAILURE);
        }
        while (true) {
            ::pause();
        }
    }

    std::string_view step_;
    bool locked_ = false;
};

int race(const std::string& name, std::uint32_t seed, std::int32_t first, std::int32_t stride,
         int count, int pauseUs) {
    std::vector<std::int32_t> scores(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        scores[static_cast<std::size_t>(i)] = first + stride * i;
    }
    std::mt19937 random(seed);
    std::shuffle(scores.begin(), scores.end(), random);
    std::uniform_int_distribution<int> typing(0, pauseUs);

    TimingOps ops;
    int saved = 0;
    for (const std::int32_t score : scores) {
        ScoreTable table(ops);
        table.loadscores("veltrix");
        if (!table.qualifies(score)) {
            continue;  // the game over offers no dialog
        }
        std::this_thread::sleep_for(std::chrono::microseconds(typing(random)));
        table.rankIntoFile("veltrix", name, score);
        ++saved;
    }
    const auto waitedUs = std::chrono::duration_cast<std::chrono::microseconds>(ops.longest).count();
    std::cout << "saved " << saved << "\nlongest wait " << waitedUs << "\n" << std::flush;
    return EXIT_SUCCESS;
}

int hold(std::string_view step) {
    HangingOps ops(step);
    ScoreTable table(ops);
    table.loadscores("veltrix");
    table.rankIntoFile("veltrix", "Holder", 5000);
    std::cerr << "the save went through without stopping at " << step << "\n";
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 7 && args[0] == "race") {
            return race(args[1], static_cast<std::uint32_t>(std::stoul(args[2])),
                        std::stoi(args[3]), std::stoi(args[4]), std::stoi(args[5]),
                        std::stoi(args[6]));
        }
        if (args.size() == 2 && args[0] == "hold") {
            return hold(args[1]);
        }
    } catch (const ScoreFileError& e) {
        std::cerr << "error " << e.code() << " " << e.what() << "\n";
        return EXIT_FAILURE;
    }
    std::cerr << "usage: score_rank_loop race NAME SEED FIRST STRIDE COUNT PAUSE_US | hold STEP\n";
    return 2;
}
