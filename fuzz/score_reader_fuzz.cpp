// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the score-file reader as a table's file. Loading must never read past
// ten records nor crash, and must either fill the table or raise the game's I/O error with
// one of its texts.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "high/score_file.h"
#include "high/score_file_error.h"
#include "high/score_table.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "score reader fuzz: %s\n", what);
    std::abort();
}

// The input as the only file there is. Reads come in uneven pieces, the first one
// interrupted, so the reader's loop over partial reads is fuzzed too.
class InputFile final : public ScoreFileOps {
public:
    explicit InputFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool isFile(const std::string&) override { return true; }
    int openExisting(const std::string&, int) override {
        if (open_) {
            fail("opened twice");
        }
        open_ = true;
        return fd;
    }
    ssize_t read(int f, void* buf, std::size_t count) override {
        if (f != fd || !open_) {
            fail("read from a file that is not open");
        }
        if (!interrupted_) {
            interrupted_ = true;
            errno = EINTR;
            return -1;
        }
        const std::size_t left = bytes_.size() - std::min(offset_, bytes_.size());
        const std::size_t piece = std::min({count, left, 1 + offset_ % 13});
        std::memcpy(buf, bytes_.data() + offset_, piece);
        offset_ += piece;
        asked_ = std::max(asked_, offset_ + (count - piece));
        return static_cast<ssize_t>(piece);
    }
    int close(int f) override {
        if (f != fd || !open_) {
            fail("closed a file that is not open");
        }
        open_ = false;
        return 0;
    }
    // Everything else a save would need is refused: loading writes nothing.
    int createNew(const std::string&) override { fail("loading created a file"); }
    ssize_t write(int, const void*, std::size_t) override { fail("loading wrote"); }

    std::size_t asked() const { return asked_; }
    bool open() const { return open_; }

private:
    static constexpr int fd = 7;
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::size_t asked_ = 0;  // the furthest byte the reader asked for
    bool open_ = false;
    bool interrupted_ = false;
};

bool isOneOfTheGamesTexts(const ScoreFileError& e) {
    return e.code() == ScoreFileError::readBeyondEnd && std::string(e.what()) == "Read beyond end of file";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    InputFile file(bytes);
    ScoreTable table(file);
    bool filled = false;
    try {
        table.loadscores("veltrix");
        filled = true;
    } catch (const ScoreFileError& e) {
        if (!isOneOfTheGamesTexts(e)) {
            fail(e.what());
        }
    }
    if (file.asked() > tableLength * recordSize) {
        fail("read past ten records");
    }
    if (file.open()) {
        fail("left the file open");
    }
    if (filled != (size >= tableLength * recordSize)) {
        fail("a whole table failed, or a short one loaded");
    }
    // Every slot read holds its record, its name no longer than seven characters.
    const std::size_t whole = std::min(size / recordSize, tableLength);
    for (std::size_t i = 0; i < whole; ++i) {
        ScoreRecord record{};
        std::copy_n(data + i * recordSize, recordSize, record.begin());
        const TScore expected = decodeRecord(record);
        const TScore& slot = table[static_cast<int>(i) + 1];
        if (slot.score != expected.score || slot.length != expected.length || slot.chars != expected.chars) {
            fail("a slot differs from its record");
        }
        if (slot.length > maxNameLength || slot.name().size() > 2 * maxNameLength) {
            fail("a name longer than seven characters");
        }
    }
    return 0;
}
