// The game's notices: a small modal box with a fixed text and one OK button.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// Shows the text modally and returns when OK, Enter or Esc closes the box. A carriage return in
// the text starts a new line. The other windows are disabled while it is open. The box comes up
// in the middle of the screen, owned by the open modal dialog, else by the message owner.
void ShowMessage(const QString& text);

// Shows the error's text, with a full stop added, beside a stop sign.
void showErrorReport(const QString& errorText);

// The window that owns the boxes while no modal dialog is open: the desktop keeps them above it
// and gives them no task-bar entries of their own. None (nullptr) leaves them unowned. The owner
// is forgotten when it is destroyed.
void setMessageOwner(QWidget* owner);

// "Disk full" becomes "Disk full."; a text that already ends in a full stop, or in a character
// that sorts before it, is left as it is.
QString withFullStop(const QString& text);
