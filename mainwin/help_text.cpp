// SPDX-License-Identifier: GPL-3.0-or-later
// The help's lines, one for each row of the table of commands.
#include "mainwin/help_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "mainwin/commands.h"

namespace {

QString translated(const char* english) { return QCoreApplication::translate("TFrmmain", english); }

QString helpLine(const CommandRow& row) {
    const QString keys = keyNames(row);
    const QString buttons = buttonNames(row);
    if (buttons.isEmpty()) {
        return translated(QT_TRANSLATE_NOOP("TFrmmain", "%1: %2")).arg(keys, commandWords(row));
    }
    return translated(QT_TRANSLATE_NOOP("TFrmmain", "%1 (%2): %3"))
        .arg(keys, buttons, commandWords(row))
        .trimmed();  // a row with no key starts at its buttons
}

}  // namespace

QString helpText() {
    const char* heading =
        QT_TRANSLATE_NOOP("TFrmmain", "Keys, with the game pad's buttons in brackets:");
    QStringList lines{translated(heading)};
    for (const CommandRow& row : commandRows()) {
        lines << helpLine(row);
    }
    return lines.join(QChar('\n'));
}
