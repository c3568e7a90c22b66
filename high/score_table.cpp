// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking rule and the default table.
#include "high/score_table.h"

#include <cassert>
#include <span>

#include "high/score_file.h"
#include "high/score_file_lock.h"

TScore& ScoreTable::operator[](int slot) {
    assert(slot >= 1 && slot <= slotCount);
    return scores_[static_cast<std::size_t>(slot - 1)];
}

const TScore& ScoreTable::operator[](int slot) const {
    assert(slot >= 1 && slot <= slotCount);
    return scores_[static_cast<std::size_t>(slot - 1)];
}

void ScoreTable::createscores() {
    for (int i = 1; i <= 10; ++i) {
        // Only the length and the three letters; the other name bytes keep what they held.
        TScore& entry = (*this)[i];
        entry.length = 3;
        entry.chars[0] = entry.chars[1] = entry.chars[2] = 'a';
        entry.score = 120 - 3 * i;
    }
}

void ScoreTable::loadscores(const std::string& table) {
    scorefile_ = table;
    if (!readScoreFile(ops_, scoreFilePath(table), std::span(scores_).first<tableLength>())) {
        createscores();
    }
}

void ScoreTable::savescores(const std::string& table) {
    scorefile_ = table;
    writeScoreFile(ops_, scoreFilePath(table), std::span<const TScore, tableLength>(scores_.data(), tableLength));
}

void ScoreTable::rankscore(std::string_view utf8Name, std::int32_t score) {
    // Walk up from the bottom, moving each entry down, until one beats the new score.
    int i = slotCount;
    do {
        --i;
        if (i >= 1) {
            (*this)[i + 1] = (*this)[i];
        }
    } while (i != 0 && (*this)[i].score <= score);
    TScore& entry = (*this)[i + 1];
    entry.setName(utf8Name);
    entry.score = score;
}

void ScoreTable::rankIntoFile(const std::string& table, std::string_view utf8Name,
                              std::int32_t score, const std::function<void()>& ranked) {
    ScoreFileLock lock(ops_, scoreFilePath(table));
    lock.take();
    rankIntoFile(lock, table, utf8Name, score, ranked);
}

void ScoreTable::rankIntoFile(const ScoreFileLock& /*taken*/, const std::string& table,
                              std::string_view utf8Name, std::int32_t score,
                              const std::function<void()>& ranked) {
    // This table was loaded when the game ended, maybe minutes ago. Another window of the game
    // may have saved an entry into the same file since; ranking into the table as it was loaded
    // and saving it would silently drop that entry. So the file is read again, under a lock that
    // the other window's save takes too, and the entry ranked into what it holds now.
    // A copy, so that name bytes past their length lie as they did: a file nobody changed is
    // saved byte for byte as it would have been from this table.
    ScoreTable current(*this);
    current.loadscores(table);
    current.rankscore(utf8Name, score);
    scores_ = current.scores_;
    scorefile_ = table;
    if (ranked) {
        ranked();
    }
    savescores(table);
}

bool ScoreTable::qualifies(std::int32_t score) const {
    return score > (*this)[10].score;
}
