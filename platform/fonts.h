// SPDX-License-Identifier: GPL-3.0-or-later
// The font families the game's windows were designed with, and the installed ones standing in.
#pragma once

#include <QFont>
#include <QString>

// Tells Qt, once, which installed families stand in for the design's: "MS Sans Serif" is drawn in
// Liberation Sans, "MS Serif" (also written "msserif") in Liberation Serif, both of the widths
// the windows were laid out for; DejaVu Sans and DejaVu Serif take over where Liberation is
// missing. The fonts below call it themselves.
void installStandInFonts();

// A font of the design family, sized by character height in pixels as the layouts give it.
QFont pixelFont(const QString& designFamily, int pixelHeight, bool bold = false);

// A font of the design family, sized in points.
QFont pointFont(const QString& designFamily, int pointSize, bool bold = false);
