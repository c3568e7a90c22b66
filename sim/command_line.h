// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of veltrix-sim and veltrix-soak: options that take a whole number, and flags.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// One option: "--name N" sets number, "--name" alone sets flag. Exactly one of the two is given.
struct CommandOption {
    std::string_view name;
    std::optional<std::uint64_t>* number = nullptr;
    bool* flag = nullptr;
};

// Reads argv[1] onward against the options, setting what each one given asks. A number is written
// in decimal digits alone and fits a signed 64-bit count of ticks. False when an argument is no
// option or an option's number is missing or not such a number; the program then prints its usage.
bool readCommandLine(int argc, const char* const* argv,
                     std::initializer_list<CommandOption> options);
