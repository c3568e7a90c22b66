// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing probe: the real main window's Tmrgo runs a game for 200 ticks on the offscreen
// platform; prints how far each tick's interval lies from 50 ms (median, 95th percentile and
// worst) and how far the whole run drifts from 200 x 50 ms.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "mainwin/application_setup.h"
#include "mainwin/game_windows.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ticks = 200;
constexpr double periodMs = 50.0;

// Notes the moment each timer event reaches Tmrgo, before the tick runs.
class TickTimes final : public QObject {
public:
    std::vector<Clock::time_point> times;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            times.push_back(Clock::now());
        }
        return QObject::eventFilter(watched, event);
    }
};

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, at == 0 ? 0 : at - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication();
    GameWindows windows;
    TFrmmain& Frmmain = windows.Frmmain;
    Frmmain.show();

    TickTimes tickTimes;
    tickTimes.times.reserve(ticks + 1);
    Frmmain.Tmrgo->installEventFilter(&tickTimes);
    // The game must run all 200 ticks: a life lost is given back at once, so no game over (and
    // no modal message) ever stops the timer.
    QObject::connect(Frmmain.Tmrgo, &QTimer::timeout, &Frmmain, [&] {
        Frmmain.state().lives = 3;
        if (tickTimes.times.size() >= static_cast<std::size_t>(ticks)) {
            QApplication::exit(0);
        }
    });
    Clock::time_point started;
    QTimer::singleShot(0, &Frmmain, [&] {
        started = Clock::now();
        Frmmain.newgame();  // starts Tmrgo
    });
    if (QApplication::exec() != 0 || tickTimes.times.size() < static_cast<std::size_t>(ticks)) {
        std::fprintf(stderr, "pacing_probe: the game did not run %d ticks\n", ticks);
        return 1;
    }

    std::vector<double> offsets;
    Clock::time_point previous = started;
    for (int i = 0; i < ticks; ++i) {
        const Clock::time_point now = tickTimes.times[static_cast<std::size_t>(i)];
        const double intervalMs = std::chrono::duration<double, std::milli>(now - previous).count();
        offsets.push_back(std::fabs(intervalMs - periodMs));
        previous = now;
    }
    const double runMs = std::chrono::duration<double, std::milli>(previous - started).count();
    std::printf("pacing_median_ms %.3f\n", percentile(offsets, 0.5));
    std::printf("pacing_p95_ms %.3f\n", percentile(offsets, 0.95));
    std::printf("pacing_worst_ms %.3f\n", *std::max_element(offsets.begin(), offsets.end()));
    std::printf("pacing_drift_percent %.3f\n", 100.0 * std::fabs(runMs - ticks * periodMs) / (ticks * periodMs));
    return 0;
}
