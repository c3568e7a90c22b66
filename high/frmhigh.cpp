// The high-score dialog's controls, its two states and the handlers that move between them.
#include "high/frmhigh.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>

#include "platform/colours.h"
#include "game/colour.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "platform/lazy_icon.h"
#include "platform/modal_message.h"

namespace {

constexpr ColourValue skyBlue = 0xF0CAA6;

void setRoleColour(QWidget* widget, QPalette::ColorRole role, ColourValue colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

// Buttons here never fire on their own for an Enter meant for someone else.
QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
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
    setWindowTitle(QStringLiteral("High Scores"));
    setFont(pixelFont("MS Sans Serif", 11));
    setRoleColour(this, QPalette::Window, Colour::purple);
    setAutoFillBackground(true);
    move(303, 112);    // an explicit position also keeps Qt from centring the dialog
    resize(263, 400);  // the 271 x 434 window less its frame

    FormCreate();
}

void TFrmhigh::ensureControls() {
    if (!controlsBuilt_) {
        controlsBuilt_ = true;  // first: building reaches the controls through their names
        buildControls();
    }
}

void TFrmhigh::setVisible(bool visible) {
    if (visible) {
        ensureControls();
    }
    QDialog::setVisible(visible);
}

void TFrmhigh::buildControls() {
    memscore.control_ = new QPlainTextEdit(this);
    memscore->setGeometry(30, 20, 201, 261);
    memscore->setReadOnly(true);
    memscore->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
    memscore->setTabChangesFocus(true);
    memscore->setFont(pixelFont("MS Sans Serif", 19, true));
    setRoleColour(memscore, QPalette::Text, Colour::navy);

    pnlNewhigh.control_ = new QFrame(this);
    pnlNewhigh->setGeometry(30, 290, 201, 71);
    pnlNewhigh->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setRoleColour(pnlNewhigh, QPalette::Window, skyBlue);
    pnlNewhigh->setAutoFillBackground(true);

    Edtname.control_ = new QLineEdit(QStringLiteral("Name"), pnlNewhigh);
    Edtname->setGeometry(10, 10, 91, 21);
    Edtname->setMaxLength(static_cast<int>(maxNameLength));
    Edtname->installEventFilter(this);

    lblScore.control_ = new QLabel(QStringLiteral("9999"), pnlNewhigh);
    lblScore->setTextFormat(Qt::PlainText);
    lblScore->setGeometry(110, 10, 45, 24);
    lblScore->setFont(pixelFont("MS Sans Serif", 19, true));
    setRoleColour(lblScore, QPalette::WindowText, Colour::navy);

    BtnOk.control_ = makeButton(pnlNewhigh, QStringLiteral("OK"), QRect(110, 40, 71, 25));

    btnclose.control_ = makeButton(this, QStringLiteral("&Close"), QRect(160, 370, 75, 25));
    // Read when the dialog first draws the button, not while the game starts.
    btnclose->setIcon(lazyIcon([button = QPointer<QPushButton>(btnclose)] {
        QStyle* style = button != nullptr ? button->style() : QApplication::style();
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    }));

    setTabOrder(memscore, Edtname);
    setTabOrder(Edtname, BtnOk);
    setTabOrder(BtnOk, btnclose);

    pnlNewhigh->hide();

    connect(BtnOk, &QPushButton::clicked, this, [this] { guarded([this] { addscore(); }); });
    connect(btnclose, &QPushButton::clicked, this, [this] { guarded([this] { close(); }); });
}

void TFrmhigh::FormCreate() { scores_.createscores(); }

void TFrmhigh::viewscores(const std::string& table) {
    pnlNewhigh->hide();
    scores_.loadscores(table);
    showscores();
    exec();
}

void TFrmhigh::sendscore(const std::string& table, std::int32_t score) {
    scores_.loadscores(table);
    showscores();
    if (!scores_.qualifies(score)) {
        pnlNewhigh->hide();
        return;
    }
    ShowMessage(QStringLiteral("you have a high score"));
    pnlNewhigh->show();
    lblScore->setText(QString::number(score));
    lblScore->adjustSize();  // sized to the score, as a label sizes itself to its caption
    newscore = score;
    exec();
}

void TFrmhigh::showscores() {
    QStringList lines;
    for (int i = 1; i <= 10; ++i) {
        const TScore& entry = scores_[i];
        lines << QString::fromStdString(entry.name()) + QStringLiteral(" = ") +
                     QString::number(entry.score);
    }
    memscore->setPlainText(lines.join(QChar('\n')));
}

void TFrmhigh::addscore() {
    scores_.rankscore(Edtname->text().toStdString(), newscore);
    pnlNewhigh->hide();
    btnclose->setFocus();
    showscores();
    scores_.savescores(scores_.scorefile());
}

void TFrmhigh::EdtnameKeyPress(QChar key) {
    if (key == QChar('\r')) {
        addscore();
    }
}

void TFrmhigh::FormShow() {
    if (entering()) {
        // The player types over the offered name, and Enter alone keeps it. Tab into the box
        // selects it all too (Qt's own habit); a click places the cursor.
        Edtname->setFocus();
        Edtname->selectAll();
    } else {
        btnclose->setFocus();
    }
}

bool TFrmhigh::FormClose() {
    if (entering()) {
        ShowMessage(QStringLiteral("highscore not added"));
        return false;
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
        guarded([this] { FormShow(); });
    }
}

void TFrmhigh::closeEvent(QCloseEvent* event) {
    // QDialog's own closeEvent goes through reject(); the decision is FormClose's alone.
    if (!isVisible()) {
        event->accept();
        return;
    }
    bool mayClose = false;
    guarded([this, &mayClose] { mayClose = FormClose(); });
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
    if (watched == Edtname && event->type() == QEvent::KeyPress &&
        isEnter(static_cast<QKeyEvent*>(event))) {
        // Handled here and nowhere else: neither returnPressed nor the dialog sees it, even
        // when the entry fails to save.
        guarded([this] { EdtnameKeyPress(QChar('\r')); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
