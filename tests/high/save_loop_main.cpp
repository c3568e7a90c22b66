// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the "veltrix" table in the current directory over and over until it is killed: save k
// ranks "Even" or "Odd" (by k) with score 1000 + k into the default table. Before each save
// it writes k and a newline to its standard output, so whoever kills it knows which save
// may have been cut short.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "tests/high/save_loop_table.h"

int main(int argc, char** argv) {
    std::int64_t k = argc > 1 ? std::atoll(argv[1]) : 0;
    for (;; ++k) {
        const std::string note = std::to_string(k) + "\n";
        if (::write(STDOUT_FILENO, note.data(), note.size()) != static_cast<ssize_t>(note.size())) {
            return EXIT_FAILURE;
        }
        ScoreTable table = saveLoopTable(k);
        table.savescores("veltrix");
    }
}
