// SPDX-License-Identifier: GPL-3.0-or-later
// The tables the save loop writes in turn, shared by the loop and the test that kills it.
#pragma once

#include <cstdint>

#include "high/score_table.h"

inline ScoreTable saveLoopTable(std::int64_t k) {
    ScoreTable table;
    table.createscores();
    table.rankscore(k % 2 == 0 ? "Even" : "Odd", static_cast<std::int32_t>(1000 + k));
    return table;
}
