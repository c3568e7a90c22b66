// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU time a process spends over a stretch of ticks of a 20-a-second timer: what the game
// costs while it is played, and what its floor program costs. With VELTRIX_BENCH_SERVER_PIDS
// (process ids, space-separated) the same stretch is measured for the sound server's processes,
// and with the context switches of both: how often each woke. The threads the sound names its
// own (veltrix-sound, veltrix-pulse) are measured apart, as the sound's own cost.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Whole-process CPU time, user and system, in milliseconds.
inline double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline long processSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Another process's CPU time over all its threads, in nanoseconds from its CPU clock, and its
// threads' context switches, from /proc.
struct ProcessUse {
    double cpuMs = 0;
    long switches = 0;
};

inline long taskSwitches(const std::filesystem::path& task) {
    long switches = 0;
    std::ifstream status(task / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
            switches += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return switches;
}

inline ProcessUse processUse(const std::string& pid) {
    ProcessUse use;
    clockid_t clock{};
    timespec spent{};
    if (clock_getcpuclockid(static_cast<pid_t>(std::stol(pid)), &clock) == 0 &&
        clock_gettime(clock, &spent) == 0) {
        use.cpuMs = static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
    }
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
        use.switches += taskSwitches(task.path());
    }
    return use;
}

// The CPU time (from schedstat, in nanoseconds) and context switches of each of this process's
// threads that the sound names its own, by thread id: the worker and libpulse's loop.
inline std::map<std::string, ProcessUse> soundThreadsUse() {
    std::map<std::string, ProcessUse> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream commFile(task.path() / "comm");
        std::string comm;
        std::getline(commFile, comm);
        if (comm != "veltrix-sound" && comm != "veltrix-pulse") {
            continue;
        }
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        schedstat >> ns;
        threads[task.path().filename().string()] = {ns / 1e6, taskSwitches(task.path())};
    }
    return threads;
}

inline std::vector<std::string> serverPids() {
    std::vector<std::string> pids;
    const char* listed = std::getenv("VELTRIX_BENCH_SERVER_PIDS");
    std::istringstream in(listed != nullptr ? listed : "");
    for (std::string pid; in >> pid;) {
        pids.push_back(pid);
    }
    return pids;
}

inline ProcessUse serverUse() {
    ProcessUse all;
    for (const std::string& pid : serverPids()) {
        const ProcessUse one = processUse(pid);
        all.cpuMs += one.cpuMs;
        all.switches += one.switches;
    }
    return all;
}

// Counts the timer's ticks: after `warmTicks`, notes the CPU time; `ticks` later, prints the CPU
// spent since as "play_cpu_ms" (and the switches, and the server's figures) and ends the event
// loop. Connect it before the timer starts.
class CpuOverTicks final : public QObject {
public:
    CpuOverTicks(QTimer& timer, int warmTicks, int ticks)
        : warmTicks_(warmTicks), lastTick_(warmTicks + ticks) {
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
    }

private:
    void tick() {
        ++seen_;
        if (seen_ == warmTicks_) {
            startMs_ = processCpuMs();
            startSwitches_ = processSwitches();
            startServer_ = serverUse();
            startSound_ = soundThreadsUse();
        } else if (seen_ == lastTick_) {
            const ProcessUse server = serverUse();
            // A sound thread that started within the stretch counts from nothing.
            ProcessUse sound;
            const std::map<std::string, ProcessUse> soundThreads = soundThreadsUse();
            for (const auto& [thread, use] : soundThreads) {
                const ProcessUse before = startSound_.count(thread) ? startSound_[thread] : ProcessUse{};
                sound.cpuMs += use.cpuMs - before.cpuMs;
                sound.switches += use.switches - before.switches;
            }
            std::printf("play_cpu_ms %.1f\n", processCpuMs() - startMs_);
            std::printf("play_switches %ld\n", processSwitches() - startSwitches_);
            std::printf("server_cpu_ms %.3f\n", server.cpuMs - startServer_.cpuMs);
            std::printf("server_switches %ld\n", server.switches - startServer_.switches);
            std::printf("sound_cpu_ms %.3f\n", sound.cpuMs);
            std::printf("sound_switches %ld\n", sound.switches);
            std::printf("sound_threads %zu\n", soundThreads.size());
            QApplication::exit(0);
        }
    }

    int warmTicks_;
    int lastTick_;
    int seen_ = 0;
    double startMs_ = 0;
    long startSwitches_ = 0;
    ProcessUse startServer_;
    std::map<std::string, ProcessUse> startSound_;
};

// A second of warming up, then ten seconds of play.
constexpr int playWarmTicks = 20;
constexpr int playTicks = 200;
