// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the event loop run until a condition holds, for widget tests that wait on real timers.
#pragma once

#include <QElapsedTimer>
#include <QTest>

template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}
