// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up and memory probe: starts the game's first-frame program and the programs it is
// measured against (its floor window, the minimal labelled window) in turn, on the offscreen
// platform, and prints the median time to the first painted frame, the median peak resident
// memory and the median CPU time of each, in the order given.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Start {
    double firstFrameMs = 0.0;
    double cpuMs = 0.0;  // user and system time of the whole run, for telling work from waiting
    double peakMb = 0.0;
};

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of the program: from just before fork to the frame it reports, and its peak memory.
bool startOnce(const std::string& program, Start& start) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    const long long launched = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt's notices (no runtime directory and the like) would only clutter the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || text.empty()) {
        return false;
    }
    start.firstFrameMs = static_cast<double>(std::stoll(text) - launched) / 1e6;
    start.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    start.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_probe RUNS GAME_PROGRAM OTHER_PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    const std::size_t count = programs.size();
    std::vector<std::vector<double>> frames(count);
    std::vector<std::vector<double>> peaks(count);
    std::vector<std::vector<double>> cpus(count);
    // One round of each first, unmeasured, so the font and file caches are as warm for all. The
    // order turns every round, so no program always starts right after the same other one.
    for (int run = -1; run < runs; ++run) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t p = (turn + static_cast<std::size_t>(run + 1)) % count;
            Start start;
            if (!startOnce(programs[p], start)) {
                std::fprintf(stderr, "startup_probe: %s did not report its first frame\n",
                             programs[p].c_str());
                return 1;
            }
            if (run >= 0) {
                frames[p].push_back(start.firstFrameMs);
                peaks[p].push_back(start.peakMb);
                cpus[p].push_back(start.cpuMs);
            }
        }
    }
    const auto print = [count](const char* name, const std::vector<std::vector<double>>& values,
                               const char* format) {
        std::printf("%s", name);
        for (std::size_t p = 0; p < count; ++p) {
            std::printf(format, median(values[p]));
        }
        std::printf("\n");
    };
    print("first_frame_ms", frames, " %.1f");
    print("peak_memory_mb", peaks, " %.2f");
    print("cpu_ms", cpus, " %.1f");
    return 0;
}
