// SPDX-License-Identifier: GPL-3.0-or-later
// The checks both end-to-end tests make, whatever display server the game is in: each takes how
// the session grabs a window and presses keys.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/progress.h"

using GrabWindow = std::function<QImage()>;
using PressKey = std::function<void()>;

// F2 paints the yellow arena. Returns how many of the 9375 sampled pixels were yellow.
int expectNewGameArena(const GrabWindow& grab, const PressKey& pressF2);

// P writes the pause banner over a running game, and P again lets the next tick paint over it.
// Returns the banner's sampled ink.
int expectPauseBannerToggles(const GrabWindow& grab, const PressKey& pressP);

// Screenshots of a running game shown at this device pixel ratio, taken over some seconds: the
// whole computer cars of each orientation have one device size, the one the ratio gives, and a
// few of each were measured. A lost life starts a new game with F2, so that no game over stops
// the cars. Returns the sizes seen with their counts, for the record.
// The window's content may start at `origin` (device pixels), as it does zoomed in full screen.
std::string expectOneCarSizePerOrientation(const GrabWindow& grab, const PressKey& pressF2,
                                           double ratio, QPoint origin = {});

// P pauses a game shown at a device pixel ratio of 2: the banner's text has edges inside the 2 x 2
// blocks of device pixels, as a picture doubled from 1x never has. Returns the fewest such blocks
// over the four alignments of the blocks.
int expectPauseBannerAtDeviceResolution(const GrabWindow& grab, const PressKey& pressP,
                                        double ratio);

// The main window's 576 x 424 content zoomed to fill a screen, centred, as the game places it in
// full screen: each edge v of the 1x layout lands on floor(v * zoom + 0.5), shifted by `origin`.
struct FullScreenZoom {
    double zoom;
    QPoint origin;

    static FullScreenZoom forScreen(QSize screen);
    QRect box(const QRect& layoutBox) const;
};

// Waits for the full-screen window to show the arena's field where the 1x one (`normalField`, in
// the 1x window) lands zoomed, and the title zoomed at its zoomed place with nothing red beside
// the content. Returns the frame.
QImage expectZoomedLayout(const GrabWindow& grab, const QRect& normalField,
                          const FullScreenZoom& zoom);

// The red of the title in its 1x box.
int titleRedPixels(const QImage& window);

// The keys a player uses in the messages and the dialog, as the session presses them.
struct DialogKeys {
    PressKey enter;
    std::function<void(const std::string&)> type;
    PressKey space;
};

// From the game-over message on: Enter answers it and the high-score message, the name goes over
// the offered one in the dialog, Enter stores it and Space presses Close, which then has the
// focus. A session lists windows by title and focuses them; `Id` is how it names a window. The
// dialog's title is the one of the game's language.
template <typename Session, typename Id>
void enterNameAfterGameOver(Session& session, Id mainWindow, Id gameOver, const std::string& name,
                            const DialogKeys& keys,
                            const std::string& dialogTitle = "High Scores") {
    using namespace std::chrono_literals;
    step("answering game over");
    session.focus(gameOver);
    keys.enter();
    ASSERT_TRUE(session.waitUntilGone(gameOver, 5s));

    step("answering the high-score message");
    // Any score beats the prepared table.
    const std::optional<Id> highScore = session.waitForWindow("Veltrix", {mainWindow}, 10s);
    ASSERT_TRUE(highScore.has_value()) << "no \"you have a high score\" message";
    session.focus(*highScore);
    keys.enter();
    ASSERT_TRUE(session.waitUntilGone(*highScore, 5s));

    step("typing a name");
    const std::optional<Id> dialog = session.waitForWindow(dialogTitle, {}, 10s);
    ASSERT_TRUE(dialog.has_value()) << "no high-score dialog; shown: " << session.describeShown();
    session.focus(*dialog);
    keys.type(name);
    keys.enter();
    std::this_thread::sleep_for(300ms);
    keys.space();
    ASSERT_TRUE(session.waitUntilGone(*dialog, 5s)) << "the dialog did not close";
}

// The score file holds its ten records and the first one carries this three-letter name.
void expectFirstName(const std::filesystem::path& scoreFile, const std::string& name);
