// SPDX-License-Identifier: GPL-3.0-or-later
// The sound button's picture: a speaker giving out sound, or crossed out when sound is off.
#pragma once

#include <QIcon>

#include "platform/zoom.h"

// Drawn at its zoomed size on a screen of the given device pixel ratio, as the pause glyph is:
// its outline is drawn at that size, never a small picture enlarged.
QIcon speakerGlyph(bool soundOn, const Zoom& zoom, double deviceRatio);
