// SPDX-License-Identifier: GPL-3.0-or-later
// The table of commands, and the names of its keys and buttons.
#include "mainwin/commands.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>

namespace {

using B = PadButton;

// Must equal the context written in each QT_TRANSLATE_NOOP below, or translate finds no entry and
// returns the English text.
const char* const context = "Commands";

// Looked up at each call, so names follow the translators installed when a list is built.
QString translated(const char* english) { return QCoreApplication::translate(context, english); }

bool isArrow(Qt::Key key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
           key == Qt::Key_Right;
}

// Arrows are shown as symbols, and Enter and Esc in the player's language; any other key gets its
// modifiers before it, so F with Ctrl and Shift reads Ctrl+Shift+F.
QString keyName(const CommandKey& k) {
    switch (k.key) {
    case Qt::Key_Up: return QStringLiteral("↑");
    case Qt::Key_Down: return QStringLiteral("↓");
    case Qt::Key_Left: return QStringLiteral("←");
    case Qt::Key_Right: return QStringLiteral("→");
    case Qt::Key_Return: return translated(QT_TRANSLATE_NOOP("Commands", "Enter"));
    case Qt::Key_Escape: return translated(QT_TRANSLATE_NOOP("Commands", "Esc"));
    default: break;
    }
    QString name;
    if (k.modifiers & Qt::ControlModifier) {
        name += translated(QT_TRANSLATE_NOOP("Commands", "Ctrl")) + QChar('+');
    }
    if (k.modifiers & Qt::ShiftModifier) {
        name += translated(QT_TRANSLATE_NOOP("Commands", "Shift")) + QChar('+');
    }
    // PortableText gives Qt's English key names, the same on every platform.
    return name + QKeySequence(k.key).toString(QKeySequence::PortableText);
}

const char* buttonName(PadButton button) {
    switch (button) {
    case B::south: return QT_TRANSLATE_NOOP("Commands", "A, south");
    case B::east: return QT_TRANSLATE_NOOP("Commands", "B, east");
    case B::west: return QT_TRANSLATE_NOOP("Commands", "X, west");
    case B::north: return QT_TRANSLATE_NOOP("Commands", "Y, north");
    case B::back: return QT_TRANSLATE_NOOP("Commands", "Back");
    case B::guide: return QT_TRANSLATE_NOOP("Commands", "Guide");
    case B::start: return QT_TRANSLATE_NOOP("Commands", "Start");
    case B::leftShoulder: return QT_TRANSLATE_NOOP("Commands", "left shoulder");
    case B::rightShoulder: return QT_TRANSLATE_NOOP("Commands", "right shoulder");
    case B::up:
    case B::down:
    case B::left:
    // The four directions share one name, so buttonNames lists the D-pad once.
    case B::right: return QT_TRANSLATE_NOOP("Commands", "D-pad");
    }
    return "";
}

bool isDirection(PadButton button) {
    return button == B::up || button == B::down || button == B::left || button == B::right;
}

bool matches(const CommandKey& k, int key, Qt::KeyboardModifiers modifiers) {
    // Every modifier the row names must be down, and others may be down too: F11 with Shift still
    // matches F11, while F alone does not match Ctrl+Shift+F.
    return k.key == key && (modifiers & k.modifiers) == k.modifiers;
}

}  // namespace

const std::vector<CommandRow>& commandRows() {
    // Built once, on the first call. Order counts: lookups take the first row that matches, so a
    // button in two rows resolves to the earlier one; the D-pad directions give steer and east
    // gives close, never nameEntry.
    static const std::vector<CommandRow> rows{
        {.command = Command::steer,
         .keys = {{Qt::Key_Up}, {Qt::Key_Down}},
         .buttons = {B::up, B::down},
         .otherControls = QT_TRANSLATE_NOOP("Commands", "stick, triggers"),
         .words = QT_TRANSLATE_NOOP("Commands", "accelerate, brake")},
        {.command = Command::steer,
         .keys = {{Qt::Key_Left}, {Qt::Key_Right}},
         .buttons = {B::left, B::right},
         .otherControls = QT_TRANSLATE_NOOP("Commands", "stick"),
         .words = QT_TRANSLATE_NOOP("Commands", "turn")},
        {.command = Command::help,
         .keys = {{Qt::Key_F1}},
         .buttons = {B::guide},
         .words = QT_TRANSLATE_NOOP("Commands", "this help")},
        {.command = Command::newGame,
         .keys = {{Qt::Key_F2}},
         .buttons = {B::back},
         .words = QT_TRANSLATE_NOOP("Commands", "new game")},
        {.command = Command::highScores,
         .keys = {{Qt::Key_F3}},
         .buttons = {B::north},
         .words = QT_TRANSLATE_NOOP("Commands", "high scores")},
        {.command = Command::nonStop,
         .keys = {{Qt::Key_F4}},
         .buttons = {B::west},
         .words = QT_TRANSLATE_NOOP("Commands", "Non Stop on or off")},
        {.command = Command::pause,
         .keys = {{Qt::Key_P}},
         .letters = true,
         .buttons = {B::start},
         .words = QT_TRANSLATE_NOOP("Commands", "pause and resume")},
        {.command = Command::sound,
         .keys = {{Qt::Key_M}},
         .letters = true,
         .words = QT_TRANSLATE_NOOP("Commands", "sound off or on")},
        {.command = Command::fullScreen,
         .keys = {{Qt::Key_F11}, {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier}},
         .repeats = false,
         .buttons = {B::rightShoulder},
         .words = QT_TRANSLATE_NOOP("Commands", "full screen")},
        {.command = Command::confirm,
         .keys = {{Qt::Key_Return}},
         .buttons = {B::south},
         .words = QT_TRANSLATE_NOOP("Commands", "confirm, answer a message")},
        {.command = Command::close,
         .keys = {{Qt::Key_Escape}},
         .buttons = {B::east},
         .words = QT_TRANSLATE_NOOP("Commands", "close a message")},
        {.command = Command::nameEntry,
         .buttons = {B::up, B::down, B::right, B::left, B::east},
         .otherControls = QT_TRANSLATE_NOOP("Commands", "stick"),
         .words = QT_TRANSLATE_NOOP("Commands",
                                    "your name:\n"
                                    "  up, down: A–Z, a–z, 0–9, space\n"
                                    "  right, left: the next or last place\n"
                                    "  B (east): remove; A (south): store")},
    };
    return rows;
}

const CommandRow& rowOf(Command command) {
    const std::vector<CommandRow>& rows = commandRows();
    // The command must have a row; for steer, which has two, the first (up and down) is returned.
    return *std::find_if(rows.begin(), rows.end(),
                         [command](const CommandRow& row) { return row.command == command; });
}

std::optional<Command> commandOfKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                                    bool typesText) {
    for (const CommandRow& row : commandRows()) {
        // A held key's repeats skip rows with repeats off, so full screen toggles once per press;
        // rows marked letters are matched only when typesText is true.
        if ((autoRepeat && !row.repeats) || (row.letters && !typesText)) {
            continue;
        }
        // A row's keys are tried in order, and any one of them gives the row's command.
        for (const CommandKey& k : row.keys) {
            if (matches(k, key, modifiers)) {
                return row.command;
            }
        }
    }
    return std::nullopt;
}

std::optional<Command> commandOfButton(PadButton button) {
    for (const CommandRow& row : commandRows()) {
        if (std::find(row.buttons.begin(), row.buttons.end(), button) != row.buttons.end()) {
            return row.command;
        }
    }
    return std::nullopt;
}

QString keyNames(const CommandRow& row) {
    QString names;
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
        if (i > 0) {
            // Arrows stand side by side; the others are listed.
            const bool arrows = isArrow(row.keys[i - 1].key) && isArrow(row.keys[i].key);
            names += arrows ? QStringLiteral(" ") : QStringLiteral(", ");
        }
        names += keyName(row.keys[i]);
    }
    return names;
}

QString buttonNames(const CommandRow& row) {
    QStringList names;
    // Adds the row's other controls once, however often it is called.
    const auto addOthers = [&] {
        if (row.otherControls != nullptr && !names.contains(translated(row.otherControls))) {
            names << translated(row.otherControls);
        }
    };
    // For the first steer row, up adds "D-pad" and then "stick, triggers", and down repeats
    // "D-pad" and is skipped, giving "D-pad, stick, triggers".
    for (const PadButton button : row.buttons) {
        const QString name = translated(buttonName(button));
        if (names.contains(name)) {
            continue;  // the D-pad's four are one name
        }
        names << name;
        if (isDirection(button)) {
            addOthers();  // beside the D-pad, whose directions they share
        }
    }
    // Rows with no direction button put their other controls last; a row with neither, such as
    // sound, gives an empty string.
    addOthers();
    return names.join(QStringLiteral(", "));
}

QString commandWords(const CommandRow& row) { return translated(row.words); }
