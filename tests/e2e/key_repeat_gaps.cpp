// SPDX-License-Identifier: GPL-3.0-or-later
// Measures, in a private X server with the keyboard's auto-repeat on, how held arrows and short taps
// reach the game's control keys: the gap between the release and the press of each auto-repeat
// pair that Qt does not flag, the ticks that see a held arrow let go, and the 30 ms taps that a
// tick sees after their release. Busy loops load the cores while it measures.
//
//   key_repeat_gaps [--holds N] [--hold-ms MS] [--taps N] [--busy N] [--pairs 1]
//
// Built only when asked: cmake --preset default -DVELTRIX_KEY_REPEAT_GAPS=ON, then
// cmake --build --preset default --target key_repeat_gaps.
//
// By default the window asks for unbroken repeats as the game does; --pairs 1 leaves the server
// sending release-press pairs and the control keys waiting out their grace.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "mainwin/control_keys.h"
#include "platform/key_repeat.h"
#include "tests/e2e/x_session.h"

namespace {

struct Options {
    int holds = 40;
    int holdMs = 1500;
    int taps = 200;
    int busy = 2;
    bool pairs = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--holds") == 0) o.holds = value;
        else if (std::strcmp(argv[i], "--hold-ms") == 0) o.holdMs = value;
        else if (std::strcmp(argv[i], "--taps") == 0) o.taps = value;
        else if (std::strcmp(argv[i], "--busy") == 0) o.busy = value;
        else if (std::strcmp(argv[i], "--pairs") == 0) o.pairs = value != 0;
    }
    return o;
}

struct KeySeen {
    bool press;
    bool flagged;
    unsigned long timestamp;
    qint64 atNs;  // when the window got it, on this program's monotonic clock
};

// A window that keeps every arrow event it gets and hands it to the game's control keys.
class Recorder final : public QWidget {
public:
    Recorder(TGameState& state, bool waitForRepeatPairs) : keys_(state, waitForRepeatPairs) {
        setFocusPolicy(Qt::StrongFocus);
    }

    std::vector<KeySeen> seen;
    QElapsedTimer clock;
    ControlKeys keys_;
    std::function<void(const KeySeen&)> onArrow = [](const KeySeen&) {};

protected:
    void keyPressEvent(QKeyEvent* e) override { record(e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { record(e, false); }

private:
    void record(QKeyEvent* e, bool press) {
        if (e->key() != Qt::Key_Up) {
            return;
        }
        seen.push_back({press, e->isAutoRepeat(), e->timestamp(), clock.nsecsElapsed()});
        onArrow(seen.back());
        if (press) {
            keys_.press(e->key());
        } else {
            keys_.release(e->key(), e->isAutoRepeat());
        }
    }
};

// A scripted sequence of steps on the event loop, each after a delay.
class Script {
public:
    void add(int afterMs, std::function<void()> step) { steps_.push_back({afterMs, std::move(step)}); }
    void run() {
        if (next_ >= steps_.size()) {
            QApplication::quit();
            return;
        }
        const Step& s = steps_[next_++];
        QTimer::singleShot(s.afterMs, Qt::PreciseTimer, [this, &s] {
            s.step();
            run();
        });
    }

private:
    struct Step {
        int afterMs;
        std::function<void()> step;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    XSession x;
    if (!x.ok()) {
        std::fprintf(stderr, "could not start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(x.displayName()));
    qputenv("QT_QPA_PLATFORM", "xcb");

    // Our own connection for the keyboard: auto-repeat on, as on a desktop (500 ms, 30 a second).
    Display* keyboard = XOpenDisplay(x.displayName().c_str());
    XAutoRepeatOn(keyboard);
    XkbSetAutoRepeatRate(keyboard, XkbUseCoreKbd, 500, 33);
    unsigned int delay = 0;
    unsigned int interval = 0;
    XkbGetAutoRepeatRate(keyboard, XkbUseCoreKbd, &delay, &interval);
    const KeyCode up = XKeysymToKeycode(keyboard, XK_Up);
    auto send = [&](bool down) {
        XTestFakeKeyEvent(keyboard, up, down ? True : False, CurrentTime);
        XFlush(keyboard);
    };

    QApplication app(argc, argv);
    const bool unbroken = !options.pairs && askForUnbrokenKeyRepeat();
    const bool waitForPairs = !unbroken;
    TGameState state;
    Recorder window(state, waitForPairs);
    window.resize(200, 200);
    window.show();
    window.activateWindow();
    window.clock.start();

    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < options.busy; ++i) {
        busy.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed)) spin = spin + 1;
        });
    }

    // The tick: every 50 ms it looks at the flag, as Dojob does. A tick that sees the flag after
    // the tap's release reached the window is an extra tick for that tap.
    struct Tap {
        qint64 releasedNs = -1;
        int ticksWhileDown = 0;
        int extraTicks = 0;
    };
    std::vector<Tap> taps;
    bool tapping = false;
    bool holdArmed = false;  // the hold's press is sent, its release not yet
    bool holding = false;    // and the press has reached the window
    int holdTicks = 0;
    int holdTicksSeeingRelease = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (holding) {
            ++holdTicks;
            holdTicksSeeingRelease += state.keyup ? 0 : 1;
        }
        if (!tapping || taps.empty() || !state.keyup) return;
        Tap& t = taps.back();
        (t.releasedNs >= 0 ? t.extraTicks : t.ticksWhileDown) += 1;
    });

    window.onArrow = [&](const KeySeen& k) {
        if (tapping && !taps.empty() && !k.press) taps.back().releasedNs = k.atNs;
        if (holdArmed && k.press) holding = true;
    };

    Script script;
    script.add(1000, [&] {
        XSetInputFocus(keyboard, window.winId(), RevertToPointerRoot, CurrentTime);
        XFlush(keyboard);
        tick.start();
    });
    std::size_t holdsEnd = 0;
    for (int i = 0; i < options.holds; ++i) {
        script.add(300, [&] {
            holdArmed = true;
            send(true);
        });
        script.add(options.holdMs, [&] {
            holdArmed = false;
            holding = false;
            send(false);
        });
    }
    script.add(300, [&] {
        holdsEnd = window.seen.size();
        tapping = true;
    });
    for (int i = 0; i < options.taps; ++i) {
        // Taps start at every phase of the tick: 30 ms down, then a pause of 97 + 0..12 ms.
        script.add(97 + (i * 7) % 13, [&] {
            taps.push_back({});
            send(true);
        });
        script.add(30, [&] { send(false); });
    }
    script.add(300, [] {});
    script.run();
    app.exec();
    stop = true;
    for (std::thread& t : busy) t.join();

    // The held keys: pairs are a release and the press that follows it with the same timestamp.
    int flaggedPairs = 0;
    std::vector<double> unflaggedGapsMs;
    std::vector<double> flaggedGapsMs;
    int heldSeenReleased = 0;
    int flaggedPressAfterUnflagged = 0;
    for (std::size_t i = 0; i + 1 < holdsEnd; ++i) {
        const KeySeen& r = window.seen[i];
        const KeySeen& p = window.seen[i + 1];
        if (r.press || !p.press || r.timestamp != p.timestamp) continue;
        const double gap = static_cast<double>(p.atNs - r.atNs) / 1e6;
        if (r.flagged) {
            ++flaggedPairs;
            flaggedGapsMs.push_back(gap);
        } else {
            unflaggedGapsMs.push_back(gap);
            flaggedPressAfterUnflagged += p.flagged ? 1 : 0;
            if (gap > ControlKeys::releaseGraceMs) ++heldSeenReleased;
        }
    }
    int presses = 0;
    int releases = 0;
    for (std::size_t i = 0; i < holdsEnd; ++i) (window.seen[i].press ? presses : releases) += 1;

    int tapsWithExtra = 0;
    int tapsSeen = 0;
    for (const Tap& t : taps) {
        tapsWithExtra += t.extraTicks > 0 ? 1 : 0;
        tapsSeen += t.ticksWhileDown + t.extraTicks > 0 ? 1 : 0;
    }

    std::printf("auto-repeat %u ms delay, %u ms interval; %d busy loops; %s\n", delay, interval,
                options.busy,
                unbroken ? "unbroken repeats, no grace"
                         : ("release-press pairs, grace " + std::to_string(ControlKeys::releaseGraceMs) + " ms").c_str());
    std::printf("holds: %d of %d ms, %d presses, %d releases, %d flagged pairs, %zu unflagged pairs\n",
                options.holds, options.holdMs, presses, releases, flaggedPairs, unflaggedGapsMs.size());
    std::printf("ticks during holds: %d, of which saw the arrow let go: %d\n", holdTicks,
                holdTicksSeeingRelease);
    std::printf("unflagged gaps ms: median %.3f, p99 %.3f, max %.3f; longer than the grace: %d\n",
                percentile(unflaggedGapsMs, 0.5), percentile(unflaggedGapsMs, 0.99),
                percentile(unflaggedGapsMs, 1.0), heldSeenReleased);
    std::printf("flagged gaps ms: median %.3f, max %.3f; flagged presses after an unflagged release: %d\n",
                percentile(flaggedGapsMs, 0.5), percentile(flaggedGapsMs, 1.0),
                flaggedPressAfterUnflagged);
    std::printf("taps: %zu of 30 ms, %d seen by a tick, %d seen by a tick after the release (%.1f%%)\n",
                taps.size(), tapsSeen, tapsWithExtra,
                taps.empty() ? 0.0 : 100.0 * tapsWithExtra / static_cast<double>(taps.size()));
    XCloseDisplay(keyboard);
    return 0;
}
