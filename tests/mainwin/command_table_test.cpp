// SPDX-License-Identifier: GPL-3.0-or-later
// The README's and the manual page's tables of keys against the game's own table of commands:
// every row's keys and pad controls are listed together on one line of each.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "mainwin/commands.h"
#include "mainwin/help_text.h"

namespace {

QStringList linesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll()).split(QChar('\n'));
}

// The README's table: "| keys | pad | action |".
bool readmeLists(const QStringList& lines, const QString& keys, const QString& buttons) {
    for (const QString& line : lines) {
        const QStringList cells = line.split(QChar('|'));
        if (line.startsWith(QChar('|')) && cells.size() >= 4 && cells[1].trimmed() == keys &&
            cells[2].trimmed() == buttons) {
            return true;
        }
    }
    return false;
}

// The manual page's table: keys, pad and action apart by tabs, the arrows and an empty cell
// written in groff's own escapes.
bool manualLists(const QStringList& lines, QString keys, QString buttons) {
    keys.replace(QStringLiteral("↑"), QStringLiteral("\\(ua"))
        .replace(QStringLiteral("↓"), QStringLiteral("\\(da"))
        .replace(QStringLiteral("←"), QStringLiteral("\\(<-"))
        .replace(QStringLiteral("→"), QStringLiteral("\\(->"));
    const QString none = QStringLiteral("\\-");
    for (const QString& line : lines) {
        const QStringList cells = line.split(QChar('\t'));
        if (cells.size() >= 3 && cells[0] == (keys.isEmpty() ? none : keys) &&
            cells[1] == (buttons.isEmpty() ? none : buttons)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(CommandTableTest, TheReadmeAndTheManualListEveryRowsKeysAndButtons) {
    const QStringList readme = linesOf(QStringLiteral(VELTRIX_SOURCE_DIR "/README.md"));
    const QStringList manual = linesOf(QStringLiteral(VELTRIX_SOURCE_DIR "/data/veltrix.6"));
    for (const CommandRow& row : commandRows()) {
        const QString keys = keyNames(row);
        const QString buttons = buttonNames(row);
        EXPECT_TRUE(readmeLists(readme, keys, buttons))
            << "README: " << keys.toStdString() << " | " << buttons.toStdString();
        EXPECT_TRUE(manualLists(manual, keys, buttons))
            << "veltrix.6: " << keys.toStdString() << " | " << buttons.toStdString();
    }
}

TEST(CommandTableTest, TheHelpHasALineForEveryRowWithItsKeysButtonsAndWords) {
    const QStringList lines = helpText().split(QChar('\n'));
    for (const CommandRow& row : commandRows()) {
        const QString buttons = buttonNames(row);
        const QString start = keyNames(row) + (buttons.isEmpty() ? QString() : " (" + buttons + ")");
        const QString firstWords = commandWords(row).split(QChar('\n')).front();
        EXPECT_TRUE(lines.contains(QString(start + ": " + firstWords).trimmed()))
            << start.toStdString();
    }
}

TEST(CommandTableTest, EachKeyRunsItsRowsCommandAndAHeldOneRepeatsOnlyWhereItMay) {
    for (const CommandRow& row : commandRows()) {
        for (const CommandKey& key : row.keys) {
            EXPECT_EQ(commandOfKey(key.key, key.modifiers, false), row.command) << key.key;
            EXPECT_EQ(commandOfKey(key.key, key.modifiers, true),
                      row.repeats ? std::optional{row.command} : std::nullopt)
                << key.key;
        }
    }
    // A chord's key alone is not the chord.
    EXPECT_EQ(commandOfKey(Qt::Key_F, Qt::ControlModifier, false), std::nullopt);
    EXPECT_EQ(commandOfKey(Qt::Key_P, Qt::AltModifier, false), Command::pause);
}
