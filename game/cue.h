// SPDX-License-Identifier: GPL-3.0-or-later
// The events of a game that the player hears as well as sees: one cue each, asked of the window
// at the moment the rule fires, and the sound that each cue plays.
#pragma once

#include <iterator>

// Every cue and its sound, data/sounds/<name>.wav, listed here alone: the enum, the table below,
// the sounds the build embeds (data/sounds.cmake reads the rows of this list) and the tests all
// come from it, so a cue cannot be added without its sound.
#define VELTRIX_CUES(row)                                                                       \
    row(crash, "crash")         /* the player's car touched a computer car and a life is lost */ \
    row(offArena, "off-arena")  /* the player's car left the arena and a life is lost */        \
    row(kick, "kick")           /* the player's car kicked the ball, after a tick without one */ \
    row(goal, "goal")           /* the ball reached the ring's centre */                        \
    row(level, "level")         /* the level rose */                                            \
    row(target, "target")       /* the ring and the ball appeared */                            \
    row(gameOver, "game-over")  /* the last life is gone */

#define VELTRIX_CUE_ENUMERATOR(cue, name) cue,
enum class Cue { VELTRIX_CUES(VELTRIX_CUE_ENUMERATOR) };
#undef VELTRIX_CUE_ENUMERATOR

struct CueSound {
    Cue cue;
    const char* name;  // the sound's file name without its .wav
};

#define VELTRIX_CUE_ROW(cue, name) CueSound{Cue::cue, name},
inline constexpr CueSound cueSounds[] = {VELTRIX_CUES(VELTRIX_CUE_ROW)};
#undef VELTRIX_CUE_ROW

inline constexpr int cueCount = static_cast<int>(std::size(cueSounds));

// A cue's row, found by its value: the rows are in the enum's order.
inline constexpr const CueSound& cueSound(Cue cue) { return cueSounds[static_cast<int>(cue)]; }
inline constexpr const char* cueName(Cue cue) { return cueSound(cue).name; }
