// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands, each with its keys, its pad buttons and its words in the help: the one
// place that says which key or button does what. The window's keys, the pads' buttons, the
// captions that name a key and the F1 help are all read from here.
#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

#include "platform/gamepad_listener.h"

enum class Command {
    steer,
    help,
    newGame,
    highScores,
    nonStop,
    pause,
    sound,
    fullScreen,
    confirm,
    close,
    nameEntry
};

struct CommandKey {
    Qt::Key key;
    // Held with the key; other modifiers held too do not matter.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct CommandRow {
    Command command;
    std::vector<CommandKey> keys{};
    // The keys are letters, found by the letter they type in the keyboard's layouts, as the
    // desktop's shortcuts are, with or without Shift, Alt or Super.
    bool letters = false;
    // A key held down and repeating by itself runs the command again.
    bool repeats = true;
    std::vector<PadButton> buttons{};
    // The pad's controls that are not buttons, in English: "stick, triggers".
    const char* otherControls = nullptr;
    // What the command does, in English, as the help says it.
    const char* words = nullptr;
};

// Every command, in the order the help lists them; steering has two rows, one for the speed
// and one for turning.
const std::vector<CommandRow>& commandRows();
const CommandRow& rowOf(Command command);

// The command of a key pressed, if any. The letters reach it only where their shortcuts did not
// take them (a window not active), and count only where they type a character.
std::optional<Command> commandOfKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                                    bool typesText = true);
// The first command whose buttons hold this one: the window's, a message's confirm or close.
std::optional<Command> commandOfButton(PadButton button);

// The keys and the pad's controls as the help writes them, in the player's language: "F11,
// Ctrl+Shift+F", "↑ ↓ ← →", "D-pad, stick, triggers", "Y, north".
QString keyNames(const CommandRow& row);
QString buttonNames(const CommandRow& row);
// The row's words in the player's language.
QString commandWords(const CommandRow& row);
