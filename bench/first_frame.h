// SPDX-License-Identifier: GPL-3.0-or-later
// For the start-up probe's programs: report the moment the window's first frame is painted, then
// quit.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Prints CLOCK_MONOTONIC in nanoseconds once the window's first paint has gone through (the
// paint and its flush finish before the zero timer runs), and ends the program.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
