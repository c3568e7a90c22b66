// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU time a process spends over a stretch of ticks of a 20-a-second timer: what the game
// costs while it is played, and what its floor program costs. With VELTRIX_BENCH_SERVER_PIDS
// (process ids, space-separated) the same stretch is measured for the sound server's processes,
// and with the context switches of both: how often each woke.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Another process's CPU time over all its threads, in milliseconds, and its threads' context
// switches, from /proc.
struct ProcessUse {
    double cpuMs = 0;
    long switches = 0;
};

inline ProcessUse processUse(const std::string& pid) {
    ProcessUse use;
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) {  // utime, stime
            use.cpuMs += std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                use.switches += std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return use;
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
        } else if (seen_ == lastTick_) {
            const ProcessUse server = serverUse();
            std::printf("play_cpu_ms %.1f\n", processCpuMs() - startMs_);
            std::printf("play_switches %ld\n", processSwitches() - startSwitches_);
            std::printf("server_cpu_ms %.1f\n", server.cpuMs - startServer_.cpuMs);
            std::printf("server_switches %ld\n", server.switches - startServer_.switches);
            QApplication::exit(0);
        }
    }

    int warmTicks_;
    int lastTick_;
    int seen_ = 0;
    double startMs_ = 0;
    long startSwitches_ = 0;
    ProcessUse startServer_;
};

// A second of warming up, then ten seconds of play.
constexpr int playWarmTicks = 20;
constexpr int playTicks = 200;
