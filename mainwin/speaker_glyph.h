// The sound button's picture: a speaker giving out sound, or crossed out when sound is off.
#pragma once

#include <QIcon>

QIcon speakerGlyph(bool soundOn);
