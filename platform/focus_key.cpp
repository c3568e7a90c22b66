// SPDX-License-Identifier: GPL-3.0-or-later
// Posting a key press and release to whatever has the keyboard.
#include "platform/focus_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Only these three keys carry text; any other key is posted with empty text.
QString typedText(int key) {
    switch (key) {
    case Qt::Key_P: return QStringLiteral("p");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
    }
}

}  // namespace

void pressKeyInFocus(int key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    // With no focus widget and no active window, nothing is posted.
    if (target == nullptr) {
        return;
    }
    const QString text = typedText(key);
    // The press is posted before the release so they arrive in that order; once posted, Qt's event
    // queue owns both events and deletes them after delivery.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}
