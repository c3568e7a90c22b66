// SPDX-License-Identifier: GPL-3.0-or-later
// The sim programs' command line: options with whole numbers, flags, and what is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/command_line.h"

namespace {

// The outcome of one parse: whether readCommandLine accepted the arguments, and what it filled in.
struct Read {
    bool ok = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> ticks;
    bool nonstop = false;
};

// readCommandLine takes a whole argc and argv, so a program name goes in front as argv[0].
Read read(std::vector<const char*> args) {
    args.insert(args.begin(), "veltrix-sim");
    Read r;
    // The table binds --seed and --ticks to optional numbers. --nonstop has no number target and a
    // bool instead, which is how a flag is declared.
    r.ok = readCommandLine(static_cast<int>(args.size()), args.data(),
                           {{"--seed", &r.seed},
                            {"--ticks", &r.ticks},
                            {"--nonstop", nullptr, &r.nonstop}});
    return r;
}

}  // namespace

TEST(CommandLine, ReadsNumbersAndFlagsInAnyOrder) {
    // An empty line is accepted and leaves every option unset.
    const Read none = read({});
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.seed.has_value());
    EXPECT_FALSE(none.ticks.has_value());
    EXPECT_FALSE(none.nonstop);

    // The options come in a different order from the table. Seed 0 shows that a set zero differs
    // from an unset seed.
    const Read all = read({"--ticks", "20", "--nonstop", "--seed", "0"});
    EXPECT_TRUE(all.ok);
    EXPECT_EQ(all.seed, 0u);
    EXPECT_EQ(all.ticks, 20u);
    EXPECT_TRUE(all.nonstop);

    // 9223372036854775807 is 2^63 - 1, the largest count accepted, even though the target is
    // unsigned 64-bit.
    const Read largest = read({"--ticks", "9223372036854775807"});
    EXPECT_TRUE(largest.ok);
    EXPECT_EQ(largest.ticks, 9223372036854775807u);
}

TEST(CommandLine, RefusesWhatIsNoOptionOrNoWholeNumber) {
    // Refused cases: an unknown option, a bare word, a missing value, a sign, a leading space,
    // trailing characters, an empty value, 2^63, an option given as a value, and a value after a
    // flag.
    const std::vector<std::vector<const char*>> refused = {
        {"--speed", "3"},
        {"seed"},
        {"--seed"},                          // no number after it
        {"--ticks", "-5"},
        {"--ticks", "+5"},
        {"--ticks", " 5"},
        {"--ticks", "5x"},
        {"--ticks", ""},
        {"--ticks", "9223372036854775808"},  // past a signed 64-bit count
        {"--ticks", "--nonstop"},
        {"--nonstop", "1"},
    };
    for (const auto& args : refused) {
        // The arguments are joined for the failure message, for example "--ticks 5x ".
        std::string line;
        for (const char* arg : args) {
            line += std::string(arg) + ' ';
        }
        EXPECT_FALSE(read(args).ok) << line;
    }
}
