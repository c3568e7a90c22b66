// The ranking rule and the default table.
#include "high/score_table.h"

#include <cassert>
#include <span>

#include "high/score_file.h"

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

bool ScoreTable::qualifies(std::int32_t score) const {
    return score > (*this)[10].score;
}
