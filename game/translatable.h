// SPDX-License-Identifier: GPL-3.0-or-later
// Marks an English text that the player reads in their own language, for code without Qt: the
// text stays as it is here, and the translation tools collect it under its context.
#pragma once

// lupdate reads this as QT_TRANSLATE_NOOP (the build tells it so); the window looks the text up.
#define TRANSLATABLE(context, text) text
