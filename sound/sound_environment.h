// SPDX-License-Identifier: GPL-3.0-or-later
// What the sound libraries read from the environment, set once at the program's start, before
// Qt starts any thread that could read the environment while it changes.
#pragma once

// SDL's own PipeWire backend names every stream with the role "Game" and no application id, and
// PipeWire's restore keys a saved volume by the role first: the streams drop the role and carry
// the game's id and icon instead, so that a volume kept for them is Veltrix's alone. A value the
// player set is left as it is.
void setSoundEnvironment();
