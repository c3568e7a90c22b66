// SPDX-License-Identifier: GPL-3.0-or-later
// The game's English words looked up, and their number placed by the translation.
#include "platform/player_text.h"

#include <QCoreApplication>

QString playerText(const PlayerWords& text) {
    const QString words = QCoreApplication::translate(text.context(), text.words());
    // An integer argument, not %L1: the number reads the same in every language.
    return text.hasNumber() ? words.arg(text.number()) : words;
}
