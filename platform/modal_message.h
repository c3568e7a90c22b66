// SPDX-License-Identifier: GPL-3.0-or-later
// The game's notices: a small modal box with a fixed text and one OK button.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// Shows the text modally and returns when OK, Enter or Esc closes the box. A carriage return in
// the text starts a new line. The other windows are disabled while it is open. The box comes up
// in the middle of the screen at the zoom of the window it is opened from, `parent`. It belongs
// to the nearest shown window at or above the parent, which the desktop keeps it above, with no
// task-bar entry of its own; with none (nullptr, or no window shown) it is a window of its own.
void ShowMessage(QWidget* parent, const QString& text);

// Shows the error's text, with a full stop added, beside a stop sign; opened as ShowMessage is.
void showErrorReport(QWidget* parent, const QString& errorText);

// "Disk full" becomes "Disk full."; a text that already ends in a full stop, or in a character
// that sorts before it, is left as it is.
QString withFullStop(const QString& text);
