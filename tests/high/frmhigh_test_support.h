// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the high-score dialog as a player does: keys through its window to whatever has the
// focus, typed text, and the list as lines.
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstddef>

#include "high/frmhigh.h"
#include "tests/support/modal_script.h"
#include "tests/support/scratch_dir.h"

// The modal window a script step got, as the dialog under test.
inline TFrmhigh* asDialog(QWidget* modal) {
    auto* dialog = qobject_cast<TFrmhigh*>(modal);
    EXPECT_NE(dialog, nullptr) << "the modal window is " << modal->metaObject()->className();
    return dialog;
}

// The modal script passes over a dialog it has already handled, so a step that leaves the
// dialog open by mistake would leave the test waiting for ever: these hide it and fail instead.

// For the end of a step whose last action should have closed the dialog.
inline void expectClosed(TFrmhigh& dialog) {
    EXPECT_FALSE(dialog.isVisible()) << "the dialog is still open";
    if (dialog.isVisible()) {
        dialog.hide();
    }
}

// For a step that should have brought up a notice by now: false, and the dialog hidden, if the
// script has not seen that many.
inline bool expectBoxesSoFar(const ModalScript& script, std::size_t count, TFrmhigh& dialog) {
    if (script.seenBoxes().size() == count) {
        return true;
    }
    ADD_FAILURE() << script.seenBoxes().size() << " notices so far, expected " << count;
    dialog.hide();
    return false;
}

// A key as the keyboard sends it: to the dialog's window, which hands it to its focus widget.
inline void press(TFrmhigh& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(dialog.windowHandle(), key, modifiers);
}

// Types the text one character at a time into the focus widget. Characters without a key of
// their own arrive as the text of an unknown key, as an input method delivers them.
inline void type(TFrmhigh& dialog, const QString& text) {
    for (const uint codePoint : text.toUcs4()) {
        const char32_t c = codePoint;
        const QString character = QString::fromUcs4(&c, 1);
        const Qt::Key key = codePoint < 0x80 ? QTest::asciiToKey(static_cast<char>(codePoint))
                                             : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, dialog.windowHandle(), key, character, Qt::NoModifier);
    }
}

// confirm() queued, as the window calls it from the event loop for the pad's South.
inline void queueConfirm(TFrmhigh& dialog) {
    QMetaObject::invokeMethod(&dialog, [d = QPointer<TFrmhigh>(&dialog)] {
        if (d) {
            d->confirm();
        }
    }, Qt::QueuedConnection);
}

// Makes the dialog the active window, so focus changes send their focus events.
inline bool activate(TFrmhigh& dialog) {
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

inline QStringList listLines(TFrmhigh& dialog) {
    return dialog.ui().memscore->toPlainText().split(QChar('\n'));
}

// The list of a table that was never saved.
inline const QStringList defaultLines = {
    "aaa = 117", "aaa = 114", "aaa = 111", "aaa = 108", "aaa = 105",
    "aaa = 102", "aaa = 99",  "aaa = 96",  "aaa = 93",  "aaa = 90",
};

// Each test in a fresh working directory, with a dialog created as the game creates it.
class DialogTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    TFrmhigh Frmhigh;
};
