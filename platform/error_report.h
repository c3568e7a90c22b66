// The guard around each event handler of ours: an error abandons the handler, is reported to the
// player, and the game goes on with the next event. No exception ever reaches Qt's own code.
#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "platform/modal_message.h"

template <typename Handler>
void guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        showErrorReport(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Unknown error"));
    }
}
