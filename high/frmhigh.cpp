// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score dialog's controls, its two states and the handlers that move between them.
#include "high/frmhigh.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>

#include "high/frmhigh_layout.h"
#include "platform/colours.h"
#include "game/colour.h"
#include "platform/error_report.h"
#include "platform/modal_message.h"

namespace {

constexpr ColourValue skyBlue = 0xF0CAA6;

void setRoleColour(QWidget* widget, QPalette::ColorRole role, ColourValue colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

// Buttons here never fire on their own for an Enter meant for someone else.
QPushButton* makeButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

TFrmhigh::TFrmhigh() : TFrmhigh(ScoreFileOps::system()) {}

TFrmhigh::TFrmhigh(ScoreFileOps& ops) : QDialog(nullptr), scores_(ops) {
    // A window of its own with the usual frame and boxes, not a bare dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("High Scores"));
    setFont(Zoom{}.font(dialogFont));
    setRoleColour(this, QPalette::Window, Colour::purple);
    setAutoFillBackground(true);
    move(dialogPlace);  // an explicit position also keeps Qt from centring the dialog
    resize(dialogContent);

    FormCreate();
}

const FrmhighControls& TFrmhigh::ui() {
    if (!ui_) {
        ui_ = buildControls();
    }
    return *ui_;
}

void TFrmhigh::setVisible(bool visible) {
    if (visible) {
        takeZoom(zoomOf(parentWidget()));  // zoomed as the window that opens it, or at 1x
    }
    QDialog::setVisible(visible);
}

void TFrmhigh::takeZoom(const Zoom& zoom) {
    ui();
    if (zoom.factor == zoom_.factor) {
        return;
    }
    if (zoom_.factor == 1) {
        place1x_ = geometry().topLeft();  // the client area's: the frame may be unknown yet
    }
    zoom_ = zoom;
    placeDialogControls(*this, *ui_, zoom_);
    if (zoom_.factor == 1) {
        move(pos() + place1x_ - geometry().topLeft());  // its own place, as before it was zoomed
    } else {
        centreOn(this, parentWidget()->screen());
    }
}

FrmhighControls TFrmhigh::buildControls() {
    FrmhighControls c;
    c.memscore = new QPlainTextEdit(this);
    c.memscore->setReadOnly(true);
    c.memscore->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    c.memscore->setTabChangesFocus(true);
    setRoleColour(c.memscore, QPalette::Text, Colour::navy);

    c.pnlNewhigh = new QFrame(this);
    c.pnlNewhigh->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setRoleColour(c.pnlNewhigh, QPalette::Window, skyBlue);
    c.pnlNewhigh->setAutoFillBackground(true);

    c.Edtname = new QLineEdit(QStringLiteral("Name"), c.pnlNewhigh);
    c.Edtname->setMaxLength(static_cast<int>(maxNameLength));
    c.Edtname->installEventFilter(this);

    c.lblScore = new QLabel(QStringLiteral("9999"), c.pnlNewhigh);
    c.lblScore->setTextFormat(Qt::PlainText);
    setRoleColour(c.lblScore, QPalette::WindowText, Colour::navy);

    c.BtnOk = makeButton(c.pnlNewhigh, tr("OK"));

    c.btnclose = makeButton(this, tr("&Close"));
    c.btnclose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    setTabOrder(c.memscore, c.Edtname);
    setTabOrder(c.Edtname, c.BtnOk);
    setTabOrder(c.BtnOk, c.btnclose);

    c.pnlNewhigh->hide();
    placeDialogControls(*this, c, zoom_);

    connect(c.BtnOk, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { addscore(); }); });
    connect(c.btnclose, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { close(); }); });
    return c;
}

void TFrmhigh::FormCreate() { scores_.createscores(); }

void TFrmhigh::viewscores(const std::string& table) {
    ui().pnlNewhigh->hide();
    scores_.loadscores(table);
    showscores();
    exec();
}

void TFrmhigh::sendscore(const std::string& table, std::int32_t score) {
    scores_.loadscores(table);
    showscores();
    if (!scores_.qualifies(score)) {
        ui().pnlNewhigh->hide();
        return;
    }
    ShowMessage(this, tr("you have a high score"));
    ui().pnlNewhigh->show();
    ui().lblScore->setText(QString::number(score));
    ui().lblScore->adjustSize();  // sized to the score at the dialog's zoom now
    newscore = score;
    failedTry_ = false;
    exec();
}

void TFrmhigh::showscores() {
    QStringList lines;
    for (int i = 1; i <= 10; ++i) {
        const TScore& entry = scores_[i];
        lines << QString::fromStdString(entry.name()) + QStringLiteral(" = ") +
                     QString::number(entry.score);
    }
    ui().memscore->setPlainText(lines.join(QChar('\n')));
}

void TFrmhigh::addscore() {
    // Enter, OK and the pad come back here while the lock is waited for; one try at a time.
    if (trying_) {
        return;
    }
    trying_ = true;
    ui().Edtname->setReadOnly(true);  // the name being stored is the one shown
    const auto endTry = [this] {
        trying_ = false;
        ui().Edtname->setReadOnly(false);
    };
    bool ranked = false;
    try {
        // Another window may have saved this table while the name was typed, so the entry is
        // ranked into the file as it is now. Another game may hold the file for up to two
        // seconds; the window's events are handled meanwhile, between tries at the lock, so it
        // repaints. That is simpler than a thread: the table, the file calls and the widgets
        // all stay on the window's thread, and the wait is short.
        scores_.rankIntoFile(
            scores_.scorefile(), ui().Edtname->text().toStdString(), newscore,
            [this, &ranked] {
                ranked = true;
                ui().pnlNewhigh->hide();
                ui().btnclose->setFocus();
                showscores();  // the ranked table, before it is saved
            },
            [] { QCoreApplication::processEvents(); });
    } catch (...) {
        endTry();
        // Nothing ranked, nothing lost: the panel keeps the name and the score for another try.
        failedTry_ = failedTry_ || !ranked;
        throw;  // reported by the handler's guard
    }
    endTry();
}

void TFrmhigh::EdtnameKeyPress(QChar key) {
    if (key == QChar('\r')) {
        addscore();
    }
}

void TFrmhigh::confirm() {
    if (entering()) {
        addscore();
    } else {
        ui().btnclose->click();
    }
}

void TFrmhigh::stepName(NameStep) {}

void TFrmhigh::FormShow() {
    if (entering()) {
        // The player types over the offered name, and Enter alone keeps it. Tab into the box
        // selects it all too (Qt's own habit); a click places the cursor.
        ui().Edtname->setFocus();
        ui().Edtname->selectAll();
    } else {
        ui().btnclose->setFocus();
    }
}

bool TFrmhigh::FormClose() {
    if (trying_) {
        return false;  // the try under way ends in the entry stored or in its report
    }
    if (entering()) {
        ShowMessage(this, tr("highscore not added"));
        // After a failed try the player gives the entry up knowingly: a game hung with the
        // table's lock must not keep them here.
        return failedTry_;
    }
    return true;
}

void TFrmhigh::done(int result) {
    // QDialog::done would hide the dialog without asking FormClose.
    if (close()) {
        setResult(result);
    }
}

void TFrmhigh::reject() {}

void TFrmhigh::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from minimized is not a new showing.
    if (!event->spontaneous()) {
        guarded(this, [this] { FormShow(); });
    }
}

void TFrmhigh::closeEvent(QCloseEvent* event) {
    // QDialog's own closeEvent goes through reject(); the decision is FormClose's alone.
    if (!isVisible()) {
        event->accept();
        return;
    }
    bool mayClose = false;
    guarded(this, [this, &mayClose] { mayClose = FormClose(); });
    event->setAccepted(mayClose);  // an accepted close hides the dialog and ends its exec()
}

void TFrmhigh::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();  // no cancel button: Esc does nothing
        return;
    }
    if (isEnter(event)) {
        // Enter presses the button that has the focus, as Space does; no button is the
        // dialog's default, so nothing else answers it.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button != nullptr && button->isEnabled() && button->isVisible()) {
            button->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrmhigh::eventFilter(QObject* watched, QEvent* event) {
    if (ui_ && watched == ui_->Edtname && event->type() == QEvent::KeyPress &&
        isEnter(static_cast<QKeyEvent*>(event))) {
        // Handled here and nowhere else: neither returnPressed nor the dialog sees it, even
        // when the entry fails to save.
        guarded(this, [this] { EdtnameKeyPress(QChar('\r')); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
