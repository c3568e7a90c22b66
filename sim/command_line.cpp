// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the sim programs' options and their whole numbers.
#include "sim/command_line.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

// Accepts decimal digits only: from_chars rejects an empty text or a sign, the end check rejects
// trailing characters, and values past the signed 64-bit maximum are refused so callers can cast
// them to int64_t.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    if (ec != std::errc() || end != last || value > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool readCommandLine(int argc, const char* const* argv,
                     std::initializer_list<CommandOption> options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const CommandOption* option = nullptr;
        // There is no break, so if two candidates share a name, the last one is used.
        for (const CommandOption& candidate : options) {
            if (candidate.name == arg) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            return false;
        }
        if (option->flag != nullptr) {
            *option->flag = true;
            continue;
        }
        // An option that needs a number but comes last fails the whole read.
        if (i + 1 == argc) {
            return false;
        }
        // The ++i consumes the value so the loop resumes after it; a repeated option overwrites
        // its earlier number.
        const std::optional<std::uint64_t> value = wholeNumber(argv[++i]);
        if (!value) {
            return false;
        }
        *option->number = value;
    }
    return true;
}
