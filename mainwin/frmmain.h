// The main window: the arena picture, the status labels, the command buttons, the keys, the tick
// timer and the game-over sequence. It owns the one game and carries out its window effects.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <string>

#include "game/game.h"
#include "game/random.h"
#include "game/window_effects.h"
#include "mainwin/arena_picture.h"
#include "mainwin/control_keys.h"
#include "mainwin/speed_button.h"

class TFrmhigh;

// What pause1 does with the tick: stop it, or stop a running one and start a stopped one.
enum class PauseMode { stop = 1, toggle = 3 };

class TFrmmain final : public QWidget, private WindowEffects {
public:
    // FormCreate: the run's best score is 0 and Non Stop is off.
    TFrmmain();
    // The high-score dialog, created after this window, that shows the tables and takes names.
    void setHighScoreDialog(TFrmhigh& dialog) { Frmhigh_ = &dialog; }

    // The commands, each run from its key, its button, or both.
    void newgame();
    void btnhighClick();
    void btnnonstopClick();
    void SpeedButton1Click();
    // A stopped tick shows the pause banner.
    void pause1(PauseMode mode);

    void FormKeyDown(int key);
    void FormKeyUp(int key, bool autoRepeat);
    void FormKeyPress(QChar character);

    TGameState& state() { return game_.state(); }
    // The table of the current mode: "nonstop" or "veltrix".
    std::string tableName() const;

    ArenaPicture* picarena;
    SpeedButton* Btnnew;
    SpeedButton* btnhigh;
    SpeedButton* btnnonstop;
    SpeedButton* SpeedButton1;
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
    void showScore(std::string_view text) override;
    void showLives(std::string_view text) override;
    void showLevel(std::string_view text) override;
    void startTick() override;
    void redraw() override;
    void gameOver() override;

    void Dojob();

    TFrmhigh* Frmhigh_ = nullptr;
    EngineRandom random_;
    Game game_;
    ControlKeys keys_;
};
