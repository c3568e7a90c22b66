// The events of a game that the player hears as well as sees: one cue each, asked of the window
// at the moment the rule fires.
#pragma once

enum class Cue {
    crash,     // the player's car touched a computer car and a life is lost
    offArena,  // the player's car left the arena and a life is lost
    kick,      // the player's car kicked the ball, after a tick without a kick
    goal,      // the ball reached the ring's centre
    level,     // the level rose
    target,    // the ring and the ball appeared
    gameOver,  // the last life is gone
};

inline constexpr int cueCount = 7;

inline constexpr const char* cueName(Cue cue) {
    switch (cue) {
    case Cue::crash: return "crash";
    case Cue::offArena: return "off-arena";
    case Cue::kick: return "kick";
    case Cue::goal: return "goal";
    case Cue::level: return "level";
    case Cue::target: return "target";
    case Cue::gameOver: return "game-over";
    }
    return "";
}
