// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, its handlers, the tick's timer and the game-over sequence.
#include "mainwin/frmmain.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>

#include "draw/display.h"
#include "high/frmhigh.h"
#include "mainwin/help_text.h"
#include "mainwin/pad_rumble.h"
#include "mainwin/layout.h"
#include "platform/app_title.h"
#include "platform/colours.h"
#include "platform/error_report.h"
#include "platform/focus_key.h"
#include "platform/key_repeat.h"
#include "platform/modal_message.h"
#include "platform/player_text.h"

namespace {

// A label of the window's in its colour; its place and font are the layout's.
QLabel* makeLabel(QWidget* parent, const QString& caption, ColourValue colour) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    label->setPalette(palette);
    return label;
}

// The game's label text, its words in the player's language and its number where they put it.
void setCaption(QLabel* label, const PlayerWords& text) {
    label->setText(playerText("Game", text));
    label->adjustSize();
}

}  // namespace

TFrmmain::TFrmmain(const std::string& padLibrary, const std::string& soundLibrary,
                   std::optional<std::uint64_t> seed)
    : random_(seed),
      game_(random_, *this),
      keys_(game_.state(), !askForUnbrokenKeyRepeat()),
      pads_(*this, padLibrary),
      sound_(soundLibrary) {
    setWindowTitle(applicationTitle());
    move(mainWindowPlace);
    resize(mainWindowContent);
    setFocusPolicy(Qt::StrongFocus);

    picarena = new ArenaPicture(this);
    picarena->setRedraw([this](Canvas& canvas) { paintArena(canvas); });
    Btnnew = new SpeedButton(tr("New Game (F2)"), this);
    btnhigh = new SpeedButton(tr("View high scores (F3)"), this);
    btnnonstop = new SpeedButton(tr("Non Stop (F4)"), this);
    SpeedButton1 = new SpeedButton("(P)", this);
    btnsound = new SpeedButton("", this);
    btnsound->setToolTip(tr("Sound (M)"));
    btnsound->setAccessibleName(btnsound->toolTip());
    const ColourValue windowText = toColourValue(palette().color(QPalette::WindowText));
    lblnonstop = makeLabel(this, tr("Normal"), windowText);
    lblscore = makeLabel(this, tr("Score"), Colour::blue);
    lbllives = makeLabel(this, tr("Lives"), Colour::fuchsia);
    lbllevel = makeLabel(this, tr("Level"), Colour::blue);
    lblhigh = makeLabel(this, tr("High Score = 0"), Colour::fuchsia);
    lbltitle = makeLabel(this, "Veltrix", Colour::red);
    placeControls(*this, Zoom{}, QPoint());

    Tmrgo = new QTimer(this);
    Tmrgo->setInterval(50);
    Tmrgo->setTimerType(Qt::PreciseTimer);
    connect(Tmrgo, &QTimer::timeout, this, [this] {
        pads_.pollBeforeTick();  // the pads are read on the tick's own wake-up
        guarded(this, [this] { Dojob(); });
    });

    connect(Btnnew, &QPushButton::clicked, this, [this] { guarded(this, [this] { newgame(); }); });
    connect(btnhigh, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnhighClick(); }); });
    connect(btnnonstop, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnnonstopClick(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { SpeedButton1Click(); }); });
    connect(btnsound, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnsoundClick(); }); });
    addLetterKey(Qt::Key_P, [this] { pause1(PauseMode::toggle); });
    addLetterKey(Qt::Key_M, [this] { btnsoundClick(); });

    state().best = 0;
    state().nonstop = false;
    fullScreen_ = new FullScreen(*this);
}

void TFrmmain::addLetterKey(Qt::Key letter, const std::function<void()>& command) {
    // Qt's shortcut matching finds the letter by the key that types it in the layout in use, or,
    // where that layout's letter is not Latin, in the first Latin layout configured beside it.
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        auto* shortcut = new QShortcut(QKeySequence(letter | modifier), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command] { guarded(this, command); });
    }
}

std::string TFrmmain::tableName() const {
    return game_.state().nonstop ? "nonstop" : "veltrix";
}

void TFrmmain::newgame() {
    game_.newgame();
    keys_.reapplyPads();  // newgame let go of the controls a pad still holds
}

void TFrmmain::Dojob() {
    sound_.gameRunning();
    game_.Dojob();
}

void TFrmmain::btnhighClick() {
    pause1(PauseMode::stop);
    Frmhigh_->viewscores(tableName());
}

void TFrmmain::btnnonstopClick() {
    TGameState& s = state();
    s.nonstop = !s.nonstop;
    lblnonstop->setText(s.nonstop ? tr("Non Stop") : tr("Normal"));
    lblnonstop->adjustSize();
    newgame();
}

void TFrmmain::showHelp() {
    pause1(PauseMode::stop);
    ShowMessage(this, tr(helpText));
}

void TFrmmain::SpeedButton1Click() { pause1(PauseMode::toggle); }

void TFrmmain::btnsoundClick() {
    sound_.setOn(!sound_.on());
    drawGlyphs(*this, fullScreen_->zoom());
}

void TFrmmain::pause1(PauseMode mode) {
    if (state().lives <= 0) {
        return;  // no game yet, or one that could not finish
    }
    if (mode == PauseMode::stop || Tmrgo->isActive()) {
        Tmrgo->stop();
    } else {
        Tmrgo->start();
    }
    if (!Tmrgo->isActive()) {
        showArena();  // with the banner, until the next tick redraws the arena
    }
}

void TFrmmain::paintArena(Canvas& canvas) const {
    display(game_.state(), canvas);
    // Paused: a game is on and its tick stopped. A game over stops the tick with no lives left.
    if (game_.state().lives > 0 && !Tmrgo->isActive()) {
        drawPauseBanner(canvas);
    }
}

void TFrmmain::showArena() {
    paintArena(picarena->canvas());
    picarena->drawn();
}

void TFrmmain::drawPauseBanner(Canvas& canvas) const {
    canvas.setBrushColour(Colour::yellow);
    canvas.textOut(50, 100, tr("Game Paused").toStdString(), "msserif", 50,
                   toColourValue(palette().color(QPalette::WindowText)));
}

void TFrmmain::FormKeyDown(int key) {
    if (keys_.press(key)) {
        return;
    }
    switch (key) {
    case Qt::Key_F1: showHelp(); break;
    case Qt::Key_F2: newgame(); break;
    case Qt::Key_F3: btnhighClick(); break;
    case Qt::Key_F4: btnnonstopClick(); break;
    default: break;
    }
}

void TFrmmain::FormKeyUp(int key, bool autoRepeat) { keys_.release(key, autoRepeat); }

// The letter keys typed on the keyboard reach their shortcuts first; what comes here is a letter
// key that never went through the keyboard's layouts, such as the pad's Start.
void TFrmmain::FormKeyPress(QChar character) {
    if (character.toLower() == QChar('p')) {
        pause1(PauseMode::toggle);
    } else if (character.toLower() == QChar('m')) {
        btnsoundClick();
    }
}

void TFrmmain::keyPressEvent(QKeyEvent* event) {
    if (isFullScreenKey(*event)) {
        guarded(this, [this] { fullScreen_->toggle(); });
        event->accept();
        return;
    }
    // The key and the character it types are two handlers: a failure in one leaves the other.
    const int key = event->key();
    guarded(this, [this, key] { FormKeyDown(key); });
    const QString text = event->text();
    if (text.size() == 1) {
        guarded(this, [this, c = text.front()] { FormKeyPress(c); });
    }
    event->accept();
}

void TFrmmain::keyReleaseEvent(QKeyEvent* event) {
    FormKeyUp(event->key(), event->isAutoRepeat());
    event->accept();
}

void TFrmmain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        keys_.releaseKeys();
    }
    QWidget::changeEvent(event);
}

bool TFrmmain::event(QEvent* event) {
    // A letter key that types no character is no command: the window takes it from the shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty() && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
            event->accept();
            return true;
        }
    }
    // A modal box or dialog now takes the keyboard.
    if (event->type() == QEvent::WindowBlocked) {
        keys_.releaseKeys();
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !padsScheduled_) {
        padsScheduled_ = true;
        // Where SDL cannot start the game goes on by keyboard alone, and says nothing.
        QTimer::singleShot(padStartDelayMs, this, [this] {
            pads_.start();
            sound_.start();  // in the background, after SDL's pads
        });
    }
    return handled;
}

void TFrmmain::padControl(int arrowKey, bool held) { keys_.padControl(arrowKey, held); }

// Delivered, not handled here: a button pressed while a message is open goes to the message, and
// no handler runs inside another.
void TFrmmain::padKeyPressed(int key) { pressKeyInFocus(key); }

void TFrmmain::showScore(PlayerWords text) { setCaption(lblscore, text); }
void TFrmmain::showLives(PlayerWords text) { setCaption(lbllives, text); }
void TFrmmain::showLevel(PlayerWords text) { setCaption(lbllevel, text); }

void TFrmmain::startTick() {
    // QTimer::start restarts a running timer; the tick's period must not shift.
    if (!Tmrgo->isActive()) {
        Tmrgo->start();
    }
    sound_.gameRunning();
}

void TFrmmain::redraw() { showArena(); }

void TFrmmain::playCue(Cue cue) {
    sound_.play(cue);
    if (const std::optional<PadRumble> rumble = rumbleFor(cue)) {
        pads_.rumble(rumble->low, rumble->high, rumble->ms);
    }
}

void TFrmmain::gameOver() {
    TGameState& s = state();
    const std::int32_t score = s.score;
    Tmrgo->stop();
    ShowMessage(this, tr("game over\ryour score was %1").arg(score));
    // A table that cannot be loaded leaves the tick here: stopped, with no lives, until a new game.
    Frmhigh_->sendscore(tableName(), score);
    startTick();
    if (score > s.best) {
        s.best = score;
        lblhigh->setText(tr("high score = %1").arg(s.best));
        lblhigh->adjustSize();
    }
    newgame();
}
