// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the window that shows it. Each call takes place at once, before the
// game's operation goes on. A label text comes as the game's English words (marked TRANSLATABLE
// in the game) and its number apart: the window shows the words in the player's language.
#pragma once

#include "game/cue.h"
#include "game/player_words.h"

class WindowEffects {
public:
    virtual ~WindowEffects() = default;
    virtual void showScore(PlayerWords text) = 0;  // "score = %1"
    virtual void showLives(PlayerWords text) = 0;  // "lives = %1"
    virtual void showLevel(PlayerWords text) = 0;  // "Level = %1" at a new game, then "level = %1"
    virtual void startTick() = 0;  // the 50 ms tick calls Dojob from now on
    virtual void redraw() = 0;  // paint the arena from the current state
    // The last life is gone. Runs the game-over sequence inside the tick, ending with newgame.
    virtual void gameOver() = 0;
    // An event the player should hear: asked before the event's other effects, and changing
    // nothing of the game.
    virtual void playCue(Cue cue) = 0;
};

// The effects of a game played without a window: each does nothing. Headless players derive from
// it and override only the effects they watch.
class NoWindowEffects : public WindowEffects {
public:
    void showScore(PlayerWords) override {}
    void showLives(PlayerWords) override {}
    void showLevel(PlayerWords) override {}
    void startTick() override {}
    void redraw() override {}
    void gameOver() override {}
    void playCue(Cue) override {}
};
