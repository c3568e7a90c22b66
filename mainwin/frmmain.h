// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the arena picture, the status labels, the command buttons, the keys, the tick
// timer and the game-over sequence. It owns the one game and carries out its window effects.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/random.h"
#include "game/window_effects.h"
#include "mainwin/arena_picture.h"
#include "mainwin/commands.h"
#include "mainwin/control_keys.h"
#include "mainwin/full_screen.h"
#include "mainwin/pad_commands.h"
#include "mainwin/speed_button.h"
#include "platform/gamepad_listener.h"
#include "platform/gamepads.h"
#include "sound/sound_player.h"

class TFrmhigh;

// What pause1 does with the tick: stop it, or stop a running one and start a stopped one.
enum class PauseMode { stop = 1, toggle = 3 };

class TFrmmain final : public QWidget,
                       public ZoomedWindow,
                       private WindowEffects,
                       private GamepadListener {
    Q_DECLARE_TR_FUNCTIONS(TFrmmain)

public:
    // How long after the first frame the pads are looked for: SDL's libraries are loaded only
    // once the window is on screen, so the game's start never waits for them.
    static constexpr int padStartDelayMs = 100;

    // FormCreate: the run's best score is 0 and Non Stop is off. The pads are read through the
    // given SDL library and the sounds played through the given SDL_mixer, Debian's unless a
    // test names others, on the outputs given (the game tries them all). With a seed the cars
    // come the same way in every run (the bench's play).
    explicit TFrmmain(const std::string& padLibrary = Gamepads::defaultLibrary(),
                      const std::string& soundLibrary = SoundPlayer::defaultLibrary(),
                      SoundOutputs soundOutputs = {},
                      std::optional<std::uint64_t> seed = std::nullopt);
    // The high-score dialog, created after this window, that shows the tables and takes names.
    void setHighScoreDialog(TFrmhigh& dialog) { Frmhigh_ = &dialog; }

    // The window's commands, each run from its key, its pad button, its button on screen, or all.
    void run(Command command);
    void newgame();
    void btnhighClick();
    void btnnonstopClick();
    void SpeedButton1Click();
    // M and the speaker button: sound on or off.
    void btnsoundClick();
    // A stopped tick shows the pause banner.
    void pause1(PauseMode mode);
    // F1 and the pad's Guide: the keys and the pad's buttons, with the game paused.
    void showHelp();

    void FormKeyDown(const QKeyEvent& event);
    void FormKeyUp(int key, bool autoRepeat);

    TGameState& state() { return game_.state(); }
    Gamepads& gamepads() { return pads_; }
    SoundPlayer& sound() { return sound_; }
    FullScreen& fullScreen() { return *fullScreen_; }
    // The windows opened from this one take its zoom: 1, or the full screen's.
    Zoom windowZoom() const override { return fullScreen_ ? fullScreen_->zoom() : Zoom{}; }
    // The table of the current mode: "nonstop" or "veltrix".
    std::string tableName() const;

    ArenaPicture* picarena;
    SpeedButton* Btnnew;
    SpeedButton* btnhigh;
    SpeedButton* btnnonstop;
    SpeedButton* SpeedButton1;
    SpeedButton* btnsound;
    QLabel* lblnonstop;
    QLabel* lblscore;
    QLabel* lbllives;
    QLabel* lbllevel;
    QLabel* lblhigh;
    QLabel* lbltitle;
    QTimer* Tmrgo;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showScore(PlayerWords text) override;
    void showLives(PlayerWords text) override;
    void showLevel(PlayerWords text) override;
    void startTick() override;
    void redraw() override;
    void gameOver() override;
    void playCue(Cue cue) override;

    // A pad's directions join the arrow keys at once, for the next tick; its buttons are handled
    // from the event loop.
    void padsRead(const std::vector<PadButton>& pressed, const PadDirections& held) override;

    // The letter key, with or without Shift, Alt or Super, runs the command, whatever the
    // keyboard's layout.
    void addLetterKey(Qt::Key letter, Command command);
    void Dojob();
    // What the arena shows now: the game, and the banner over it while a game is paused. Every
    // painting of the arena goes through it, whoever asks.
    void paintArena(Canvas& canvas) const;
    void showArena();
    void drawPauseBanner(Canvas& canvas) const;

    TFrmhigh* Frmhigh_ = nullptr;
    EngineRandom random_;
    Game game_;
    ControlKeys keys_;
    Gamepads pads_;
    SoundPlayer sound_;  // after the pads: it goes first, and SDL's pads stay to the end
    PadCommands* padCommands_ = nullptr;
    bool padsScheduled_ = false;
    FullScreen* fullScreen_ = nullptr;
};
