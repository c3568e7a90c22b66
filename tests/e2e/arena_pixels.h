// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests read off the main window's pixels: the arena's yellow, the pause
// banner and the player's car, all at their places in the window's client area.
#pragma once

#include <QImage>

#include <chrono>
#include <optional>
#include <thread>

// Client-area position of the arena picture in the main window.
constexpr int arenaLeft = 30;
constexpr int arenaTop = 110;

// Yellow pixels among every fourth pixel of the arena, 9375 samples in all.
int yellowPixels(const QImage& window);

// Dark pixels in the band where the pause banner writes "Game Paused", every second one sampled.
int bannerInkPixels(const QImage& window);
// Far more ink than the player's car leaves in that band, far less than the banner's text.
constexpr int bannerInkThreshold = 300;

// The arena row of the player's car's centre while it stands upright on its starting column, as
// it does when only Up and Down have been pressed; nothing when it is not found there whole.
std::optional<int> playerCarRow(const QImage& window);

// Grabs frames until one is as wanted or the timeout passes, and returns the last one.
template <typename Grab, typename Wanted>
QImage waitForFrame(Grab grab, Wanted wanted, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    QImage frame = grab();
    while (!wanted(frame) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        frame = grab();
    }
    return frame;
}
