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
    label->setText(playerText(text));
    label->adjustSize();
}

}  // namespace

TFrmmain::TFrmmain(const std::string& padLibrary, const std::string& soundLibrary,
                   SoundOutputs soundOutputs, std::optional<std::uint64_t> seed)
    : random_(seed),
      game_(random_, *this),
      keys_(game_.state(), !askForUnbrokenKeyRepeat()),
      pads_(*this, padLibrary),
      sound_(soundLibrary, soundOutputs) {
    setWindowTitle(applicationTitle());
    move(mainWindowPlace);
    resize(mainWindowContent);
    setFocusPolicy(Qt::StrongFocus);

    picarena = new ArenaPicture(this);
    picarena->setRedraw([this](Canvas& canvas) { paintArena(canvas); });
    // The captions name the commands' keys.
    const auto keysOf = [](Command command) { return keyNames(rowOf(command)); };
    Btnnew = new SpeedButton(tr("New Game (%1)").arg(keysOf(Command::newGame)), this);
    btnhigh = new SpeedButton(tr("View high scores (%1)").arg(keysOf(Command::highScores)), this);
    btnnonstop = new SpeedButton(tr("Non Stop (%1)").arg(keysOf(Command::nonStop)), this);
    SpeedButton1 = new SpeedButton(QStringLiteral("(%1)").arg(keysOf(Command::pause)), this);
    btnsound = new SpeedButton("", this);
    btnsound->setToolTip(tr("Sound (%1)").arg(keysOf(Command::sound)));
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
    for (const CommandRow& row : commandRows()) {
        if (row.letters) {
            for (const CommandKey& key : row.keys) {
                addLetterKey(key.key, row.command);
            }
        }
    }
    padCommands_ = new PadCommands(*this, [this](Command command) { run(command); });

    state().best = 0;
    state().nonstop = false;
    fullScreen_ = new FullScreen(*this);
}

void TFrmmain::addLetterKey(Qt::Key letter, Command command) {
    // Qt's shortcut matching finds the letter by the key that types it in the layout in use, or,
    // where that layout's letter is not Latin, in the first Latin layout configured beside it.
    const Qt::KeyboardModifiers any[] = {Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier};
    for (int chosen = 0; chosen < 8; ++chosen) {
        Qt::KeyboardModifiers modifiers;
        for (int i = 0; i < 3; ++i) {
            if (chosen & (1 << i)) {
                modifiers |= any[i];
            }
        }
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(modifiers, letter)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, command] { guarded(this, [this, command] { run(command); }); });
    }
}

void TFrmmain::run(Command command) {
    switch (command) {
    case Command::help: showHelp(); break;
    case Command::newGame: newgame(); break;
    case Command::highScores: btnhighClick(); break;
    case Command::nonStop: btnnonstopClick(); break;
    case Command::pause: pause1(PauseMode::toggle); break;
    case Command::sound: btnsoundClick(); break;
    case Command::fullScreen: fullScreen_->toggle(); break;
    // The arrows and the pad's directions steer through the controls; the rest are the modal
    // windows' own.
    case Command::steer:
    case Command::confirm:
    case Command::close:
    case Command::nameEntry: break;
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
    ShowMessage(this, helpText());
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

void TFrmmain::FormKeyDown(const QKeyEvent& event) {
    if (keys_.press(event.key())) {
        return;
    }
    if (const std::optional<Command> command = commandOfKey(
            event.key(), event.modifiers(), event.isAutoRepeat(), !event.text().isEmpty())) {
        run(*command);
    }
}

void TFrmmain::FormKeyUp(int key, bool autoRepeat) { keys_.release(key, autoRepeat); }

void TFrmmain::keyPressEvent(QKeyEvent* event) {
    guarded(this, [this, event] { FormKeyDown(*event); });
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

void TFrmmain::padsRead(const std::vector<PadButton>& pressed, const PadDirections& held) {
    keys_.padHold(held);
    padCommands_->read(pressed, held);
}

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
