// SPDX-License-Identifier: GPL-3.0-or-later
// A menu entry's Exec value read as a desktop reads it: the value's escapes undone, then split
// into arguments by the entry format's quoting rules, with the field codes the game takes none of
// dropped. Anything the format does not allow is an error, not a guess.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ExecCommand {
    std::vector<std::string> argv;
    std::string error;  // empty when the value follows the rules
};

namespace desktop_exec_detail {

// Characters an argument may hold only inside double quotes.
constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
// Field codes a launcher expands (deprecated ones included, which it drops).
constexpr std::string_view fieldCodes = "fFuUdDnNickvm";

// The escapes of a string value: \s \n \t \r and \\.
inline bool unescapeValue(std::string_view value, std::string& out, std::string& error) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) {
            error = "a backslash ends the value";
            return false;
        }
        switch (value[i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: error = std::string("unknown escape \\") + value[i]; return false;
        }
    }
    return true;
}

}  // namespace desktop_exec_detail

inline ExecCommand parseExec(std::string_view value) {
    using namespace desktop_exec_detail;
    ExecCommand result;
    std::string line;
    if (!unescapeValue(value, line, result.error)) {
        return result;
    }
    std::size_t i = 0;
    const auto fail = [&result](std::string why) {
        result.argv.clear();
        result.error = std::move(why);
        return result;
    };
    while (true) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        if (i == line.size()) {
            break;
        }
        std::string arg;
        bool onlyFieldCodes = true;  // an argument that is nothing but field codes disappears
        if (line[i] == '"') {
            onlyFieldCodes = false;
            for (++i;; ++i) {
                if (i == line.size()) {
                    return fail("a quoted argument is not closed");
                }
                const char c = line[i];
                if (c == '"') {
                    ++i;
                    break;
                }
                if (c == '\\') {
                    if (i + 1 == line.size() || std::string_view("\"`$\\").find(line[i + 1]) ==
                                                     std::string_view::npos) {
                        return fail("inside quotes a backslash may only escape \" ` $ or \\");
                    }
                    arg += line[++i];
                } else if (c == '%') {
                    if (i + 1 == line.size() || line[i + 1] != '%') {
                        return fail("a field code inside a quoted argument");
                    }
                    arg += line[++i];
                } else {
                    arg += c;
                }
            }
            if (i < line.size() && line[i] != ' ') {
                return fail("a quoted argument runs on into other text");
            }
        } else {
            for (; i < line.size() && line[i] != ' '; ++i) {
                const char c = line[i];
                if (c == '%') {
                    if (i + 1 == line.size()) {
                        return fail("a lone % ends the command");
                    }
                    const char code = line[++i];
                    if (code == '%') {
                        arg += '%';
                        onlyFieldCodes = false;
                    } else if (fieldCodes.find(code) == std::string_view::npos) {
                        return fail(std::string("unknown field code %") + code);
                    }
                } else if (reserved.find(c) != std::string_view::npos) {
                    return fail(std::string("'") + c + "' outside quotes in \"" + line + "\"");
                } else {
                    arg += c;
                    onlyFieldCodes = false;
                }
            }
        }
        if (!onlyFieldCodes) {
            result.argv.push_back(arg);
        }
    }
    if (result.argv.empty()) {
        return fail("no program");
    }
    return result;
}
