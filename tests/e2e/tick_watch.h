// SPDX-License-Identifier: GPL-3.0-or-later
// Every timeout of a timer, stamped on a steady clock: how many fell in each whole second, and the
// longest gap between two. The game's tick is 20 a second; a wait on a device in the window's
// thread shows as seconds with fewer, gaps past 100 ms again and again, or one as long as the
// wait (a deadline on the server is a second).
#pragma once

#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

class TickWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickWatch(QTimer& timer);

    struct Seen {
        std::vector<int> perSecond;  // in each whole second from the first tick on
        std::chrono::milliseconds longestGap{0};
        std::chrono::milliseconds longestGapEnds{0};  // after the first tick
        int gapsOver100ms = 0;
        std::string text() const;
    };
    // The ticks from `from` on, over so many whole seconds after the first of them.
    Seen since(Clock::time_point from, int seconds) const;

private:
    std::vector<Clock::time_point> ticks_;
};

// 20 ± 1 ticks in each whole second, no gap over 250 ms, and at most one over 100 ms: a busy
// machine may hold a thread once for a tick or two (a CI run saw 140 ms once in 40 s), a device
// held on the tick does it at every try.
void expectSteadyTicks(const TickWatch::Seen& seen, const std::string& what);
