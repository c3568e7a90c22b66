// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a timer's timeouts per second and their gaps.
#include "tests/e2e/tick_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

// Each timeout appends a steady-clock stamp to ticks_, so the stamps stay in the order they fired.
TickWatch::TickWatch(QTimer& timer) {
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { ticks_.push_back(Clock::now()); });
}

TickWatch::Seen TickWatch::since(Clock::time_point from, int seconds) const {
    Seen seen;
    seen.perSecond.assign(static_cast<std::size_t>(seconds), 0);
    // Because ticks_ is in firing order, this finds the earliest tick at or after `from`.
    const auto first = std::find_if(ticks_.begin(), ticks_.end(), [&](auto t) { return t >= from; });
    // With no such tick, every second counts zero and there are no gaps.
    if (first == ticks_.end()) {
        return seen;
    }
    // The seconds are counted from the first tick found, not from `from`.
    const Clock::time_point end = *first + std::chrono::seconds(seconds);
    for (auto t = first; t != ticks_.end() && *t < end; ++t) {
        // Since *t < end, the index is below seconds; a tick 1250 ms after the first counts in
        // perSecond[1].
        const auto second = std::chrono::duration_cast<std::chrono::seconds>(*t - *first).count();
        ++seen.perSecond[static_cast<std::size_t>(second)];
        if (t == first) {
            continue;
        }
        // The previous tick is never before the first one, because the first tick is skipped
        // above.
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(*t - *(t - 1));
        if (gap > std::chrono::milliseconds(100)) {
            ++seen.gapsOver100ms;
        }
        // A strict greater-than keeps the earliest of equally long gaps.
        if (gap > seen.longestGap) {
            seen.longestGap = gap;
            seen.longestGapEnds = std::chrono::duration_cast<std::chrono::milliseconds>(*t - *first);
        }
    }
    return seen;
}

std::string TickWatch::Seen::text() const {
    std::string counts;
    for (const int n : perSecond) {
        counts += std::to_string(n) + " ";
    }
    return "ticks per second: " + counts + "; longest gap " + std::to_string(longestGap.count()) +
           " ms, ending " + std::to_string(longestGapEnds.count()) + " ms after the first tick; " +
           std::to_string(gapsOver100ms) + " gaps over 100 ms";
}

void expectSteadyTicks(const TickWatch::Seen& seen, const std::string& what) {
    ASSERT_FALSE(seen.perSecond.empty()) << what;
    std::string off;
    for (std::size_t s = 0; s < seen.perSecond.size(); ++s) {
        // For example, 18 ticks in second 3 adds "3 " to the list.
        if (seen.perSecond[s] < 19 || seen.perSecond[s] > 21) {
            off += std::to_string(s) + " ";
        }
    }
    EXPECT_EQ(off, "") << what << ": the seconds without 20 +- 1 ticks; " << seen.text();
    EXPECT_LE(seen.longestGap.count(), 250) << what << ": " << seen.text();
    EXPECT_LE(seen.gapsOver100ms, 1) << what << ": " << seen.text();
}
