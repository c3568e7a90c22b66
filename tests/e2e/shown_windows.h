// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting on the windows a display server shows, the same way for X and for Wayland: `list`
// returns the shown windows, each with an `id` and a `title`.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Waits for a shown window with this title that is not one of `except`.
template <typename List, typename Id>
std::optional<Id> waitForShownWindow(List list, const std::string& title,
                                     const std::vector<Id>& except,
                                     std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& s : list()) {
            if (s.title == title && std::find(except.begin(), except.end(), s.id) == except.end()) {
                return s.id;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

template <typename List, typename Id>
bool waitUntilNotShown(List list, Id id, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        const auto shown = list();
        if (std::none_of(shown.begin(), shown.end(), [&](const auto& s) { return s.id == id; })) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The titles of the shown windows, for failure messages.
template <typename List>
std::string describeShownTitles(List list) {
    std::string text;
    for (const auto& s : list()) {
        text += (text.empty() ? "\"" : ", \"") + s.title + "\"";
    }
    return text.empty() ? "none" : text;
}
