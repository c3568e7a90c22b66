// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog: shows one table, and takes the player's name when a game earns a place.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>

#include "high/name_speller.h"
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
// has failed and been reported). While a try waits for another game to let go of the table, the
// dialog repaints but ignores the player.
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
    // Ranks the waiting score under the typed name into the table's file as it is now, back to
    // viewing, and saves the table. A file in use or one that no longer loads raises
    // ScoreFileError with the panel as it was, for another try; a failed save raises it after
    // the list is refreshed. Does nothing while a try is under way.
    void addscore();

    // What Enter or OK does now: the entry stored, or in the view-only table, the dialog closed.
    void confirm();
    // A step of the name spelled with the pad.
    void stepName(NameStep step);

    // The event handlers.
    void FormCreate();
    void FormShow();
    // Whether the dialog may close; while a score waits for its name it may not, and says so,
    // unless a try at storing it has failed. While a try is under way it says nothing.
    bool FormClose();
    // Enter (carriage return) ranks the entry; other characters are left to the name box.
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
    // The panel is up: a score waits for its name.
    bool entering() { return !ui().pnlNewhigh->isHidden(); }

    FrmhighControls buildControls();
    // Places the controls at the zoom, when it is not the one they have: zoomed, the dialog is
    // centred on its opener's screen; back at 1x, it is where it was before.
    void takeZoom(const Zoom& zoom);

    ScoreTable scores_;
    std::int32_t newscore = 0;
    // A try at storing the entry waits for the table's lock.
    bool trying_ = false;
    // A try at storing this entry failed before it was ranked, and was reported.
    bool failedTry_ = false;
    std::optional<FrmhighControls> ui_;
    Zoom zoom_;
    QPoint place1x_;
};
