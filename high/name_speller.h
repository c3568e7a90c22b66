// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that spell a name in the high-score dialog's name box with a pad.
#pragma once

// Forward and back through the characters at the place, to the next or the last place, and the
// character at the place removed.
enum class NameStep { forward, back, nextPlace, previousPlace, remove };
