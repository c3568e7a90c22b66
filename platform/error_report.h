// The guard around each event handler of ours: an error abandons the handler, is reported to the
// player in their language over the handler's window, and the game goes on with the next event.
// No exception ever reaches Qt's own code.
#pragma once

#include <exception>
#include <utility>

#include <QCoreApplication>
#include <QString>

#include "platform/modal_message.h"
#include "platform/player_text.h"

template <typename Handler>
void guarded(QWidget* window, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        showErrorReport(window, playerText("ErrorReport", e.what()));
    } catch (...) {
        showErrorReport(window, QCoreApplication::translate("ErrorReport", "Unknown error"));
    }
}
