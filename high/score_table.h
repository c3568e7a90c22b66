// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table in memory: eleven slots, the default entries, ranking and its file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "high/score_file_lock.h"
#include "high/score_file_ops.h"
#include "high/score_record.h"

class ScoreTable {
public:
    static constexpr int slotCount = 11;  // slot 11 only catches the entry pushed off the table

    // A table never used: every slot zero, no scorefile yet.
    ScoreTable() : ScoreTable(ScoreFileOps::system()) {}
    explicit ScoreTable(ScoreFileOps& ops) : ops_(ops) {}

    // Slots 1 to 11, best first.
    TScore& operator[](int slot);
    const TScore& operator[](int slot) const;

    // The table last loaded or saved ("veltrix" or "nonstop").
    const std::string& scorefile() const { return scorefile_; }

    // Slots 1 to 10 get "aaa" with 117, 114, ... 90; nothing is written to disk.
    void createscores();
    // Reads table + ".score" into slots 1 to 10, or the default entries when there is no file.
    void loadscores(const std::string& table);
    // Writes slots 1 to 10 to table + ".score", replacing the old file only once the new one
    // is safely on disk.
    void savescores(const std::string& table);

    // Places a new entry directly below the last one with a strictly greater score; the old
    // slot 10 moves to slot 11. The UTF-8 name is cut to 7 characters.
    void rankscore(std::string_view utf8Name, std::int32_t score);
    // Ranks a new entry into table + ".score" as the file holds it now, makes the result this
    // table, runs `ranked` (the dialog refreshes its list) and saves it, all under the lock of
    // the file's folder. Raises ScoreFileError with this table unchanged and nothing stored when
    // another game holds the lock for ScoreFileLock::longestWait ("Score file in use") or the file
    // no longer loads; a failed save raises its error with the entry ranked here but not stored.
    void rankIntoFile(const std::string& table, std::string_view utf8Name, std::int32_t score,
                      const std::function<void()>& ranked = {});
    // The same under a lock the caller has taken on table + ".score" (one that waits from a timer
    // takes it a try at a time), so it does not wait.
    void rankIntoFile(const ScoreFileLock& taken, const std::string& table,
                      std::string_view utf8Name, std::int32_t score,
                      const std::function<void()>& ranked = {});
    // Whether a score earns a place: strictly greater than slot 10's.
    bool qualifies(std::int32_t score) const;

private:
    ScoreFileOps& ops_;
    std::array<TScore, slotCount> scores_{};
    std::string scorefile_;
};
