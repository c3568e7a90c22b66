// SPDX-License-Identifier: GPL-3.0-or-later
// Marks an English text that the player reads in their own language, for code without Qt: the
// text and the context it is translated in, written once, together, where the text is; the
// translation tools collect it under that context.
#pragma once

struct TranslatableText {
    const char* context;
    const char* english;
};

// lupdate reads this as QT_TRANSLATE_NOOP (the build tells it so); the window looks the text up
// in its context.
#define TRANSLATABLE(context, text) (TranslatableText{context, text})
