// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog: shows one table, and takes the player's name when a game earns a place.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "high/name_speller.h"
#include "high/score_file_lock.h"
#include "high/score_file_ops.h"
#include "high/score_table.h"
#include "platform/zoom.h"

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

// The dialog's controls, under the names the dialog gives them, owned by the dialog as their
// parent. They are built together the first time the dialog needs them: the list and the name box
// load font faces and lay out a document, and the close button's glyph is read from the style.
// Built at start, that took 4 to 8 ms and the glyph 3 to 15 ms more, which the game's first
// frame, showing only the main window, does not need.
struct FrmhighControls {
    QPlainTextEdit* memscore = nullptr;
    QFrame* pnlNewhigh = nullptr;
    QLabel* lblScore = nullptr;
    QLineEdit* Edtname = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* btnclose = nullptr;
};

// Two states while open: viewing (panel hidden, any close request closes) and entering (panel
// shown, close requests refused until the name has been entered, or until a try at storing it
// has failed and been reported). The entry has a state of its own, so that it is stored once
// however many confirms come. While a try waits for another game to let go of the table, asking
// again from a timer, the dialog repaints but ignores the player.
class TFrmhigh : public QDialog {
    Q_OBJECT

public:
    // A top-level window, hidden until a table is viewed or a score is sent; FormCreate has run.
    TFrmhigh();
    // The same, with the table's file calls going through the given operations.
    explicit TFrmhigh(ScoreFileOps& ops);

    // Loads the table and shows it modally for reading. A table that cannot be loaded raises
    // ScoreFileError before anything is shown.
    void viewscores(const std::string& table);
    // Loads the table and, when the score earns a place, says so and shows the dialog modally
    // for the name. A table that cannot be loaded raises ScoreFileError before anything is shown.
    void sendscore(const std::string& table, std::int32_t score);
    // Refills the list from slots 1 to 10: ten lines, no empty line after the last.
    void showscores();
    // What Enter does, and the pad's South: addscore while entering; viewing, closes as the
    // close button does.
    void confirm();
    // With an entry waiting and no try under way, a try at storing it: ranks the waiting score
    // under the typed name into the table's file as it is now, back to viewing, and saves the
    // table. A file in use or one that no longer loads is reported with the panel as it was, for
    // another try; a failed save is reported after the list is refreshed. Otherwise nothing.
    void addscore();
    // One pad step on the name in the name box, at the place (the selected character after
    // the cursor). Does nothing unless the box is taking a name and no try runs.
    void stepName(NameStep step);

    // The event handlers.
    void FormCreate();
    void FormShow();
    // Whether the dialog may close; while a score waits for its name it may not, and says so,
    // unless a try at storing it has failed. While a try is under way it says nothing.
    bool FormClose();
    // Enter (carriage return) runs addscore; other characters are left to the name box.
    void EdtnameKeyPress(QChar key);

    ScoreTable& scores() { return scores_; }
    const ScoreTable& scores() const { return scores_; }

    // Every way of finishing the dialog is a close request that FormClose may refuse.
    void done(int result) override;
    // There is no cancel: Esc, or any other rejection, leaves the dialog as it is.
    void reject() override;

    // The controls, built on the first call.
    const FrmhighControls& ui();
    // The controls are built before the dialog first appears, so they appear with it. Opened
    // from a full-screen window it is zoomed as that window is; opened from a 1x one, it is
    // its 1x self.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the score that earned a place is: none when the table is only viewed; offered while
    // it waits for its name; trying while a try runs (its report included); failed when the try
    // ended before it was ranked, for another try; stored once ranked into the table, for good
    // (a save that then failed was reported, and the entry is not tried again).
    enum class Entry { none, offered, trying, failed, stored };

    // The panel is up: a score waits for its name.
    bool entering() { return !ui().pnlNewhigh->isHidden(); }
    // The name box takes the player's name: an entry waits, no try runs, no notice is up.
    bool takingName() const;

    // A step of addscore's try. It asks for the table's lock without waiting; while another game
    // holds it, the timer takes the next step. With the lock, or once the wait has failed, the
    // step ranks and saves the entry, or reports what failed, and ends the try.
    void tryAgain();
    // Whether the lock is held (or there is nothing to hold); false to ask again later; raises
    // "Score file in use" once another game has held it for ScoreFileLock::longestWait.
    bool takeLock();
    // A notice of the dialog's own, during which the player's confirms and steps do nothing.
    void showNotice(const QString& text);

    FrmhighControls buildControls();
    // Places the controls at the zoom, when it is not the one they have: zoomed, the dialog is
    // centred on its opener's screen; back at 1x, it is where it was before.
    void takeZoom(const Zoom& zoom);

    ScoreTable scores_;
    std::int32_t newscore = 0;
    ScoreFileOps& ops_;
    Entry entry_ = Entry::none;
    bool noticeUp_ = false;
    // The try under way: its lock, the time it began, the timer that asks again.
    std::optional<ScoreFileLock> lock_;
    std::chrono::steady_clock::time_point tryStart_;
    QTimer retry_;
    std::optional<FrmhighControls> ui_;
    Zoom zoom_;
    QPoint place1x_;
};
