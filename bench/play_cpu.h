// The CPU time a process spends over a stretch of ticks of a 20-a-second timer: what the game
// costs while it is played, and what its floor program costs.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

// Whole-process CPU time, user and system, in milliseconds.
inline double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Counts the timer's ticks: after `warmTicks`, notes the CPU time; `ticks` later, prints the CPU
// spent since as "play_cpu_ms" and ends the event loop. Connect it before the timer starts.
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
        } else if (seen_ == lastTick_) {
            std::printf("play_cpu_ms %.1f\n", processCpuMs() - startMs_);
            QApplication::exit(0);
        }
    }

    int warmTicks_;
    int lastTick_;
    int seen_ = 0;
    double startMs_ = 0;
};

// A second of warming up, then ten seconds of play.
constexpr int playWarmTicks = 20;
constexpr int playTicks = 200;
