// SPDX-License-Identifier: GPL-3.0-or-later
// The guard around each event handler of ours: an error abandons the handler, is reported to the
// player in their language over the handler's window, and the game goes on with the next event.
// No exception ever reaches Qt's own code. The game's errors hand over their words and number
// (the score file's table from code to words is in high/); the report translates them and places
// the number.
#pragma once

#include <exception>
#include <utility>

#include <QCoreApplication>
#include <QString>

#include "game/player_error.h"
#include "platform/modal_message.h"
#include "platform/player_text.h"

template <typename Handler>
void guarded(QWidget* window, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const PlayerError& e) {
        showErrorReport(window, playerText(e.words()));
    } catch (const std::exception& e) {
        showErrorReport(window, QString::fromUtf8(e.what()));  // not one of the game's texts
    } catch (...) {
        showErrorReport(window, QCoreApplication::translate("ErrorReport", "Unknown error"));
    }
}
