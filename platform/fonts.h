// The font families the game's windows were designed with, and the installed ones standing in.
#pragma once

#include <QFont>
#include <QString>

// "MS Sans Serif" becomes DejaVu Sans, "MS Serif" (also written "msserif") DejaVu Serif; any
// other family is returned as it is.
QString installedFamily(const QString& designFamily);

// A font of the design family, sized by character height in pixels as the layouts give it.
QFont pixelFont(const QString& designFamily, int pixelHeight, bool bold = false);

// A font of the design family, sized in points.
QFont pointFont(const QString& designFamily, int pointSize, bool bold = false);
