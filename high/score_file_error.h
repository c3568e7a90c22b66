// SPDX-License-Identifier: GPL-3.0-or-later
// The one error a score file can raise: the code and text the player sees in the error report.
#pragma once

#include "game/player_error.h"

// Each error has a code of its own, and the code says which error it is: the runtime's codes
// below, systemErrorCode(N) for a system error N without one of them ("I/O error N"), and the
// lock's fileInUse.
class ScoreFileError : public PlayerError {
public:
    static constexpr int fileNotFound = 2;
    static constexpr int invalidFilename = 3;
    static constexpr int tooManyOpenFiles = 4;
    static constexpr int accessDenied = 5;
    static constexpr int readBeyondEnd = 100;
    static constexpr int diskFull = 101;
    // Another game holds the lock on the table's folder and does not let go of it. Negative, as
    // no errno is.
    static constexpr int fileInUse = -1;
    // A system error N without one of the codes above: errnos are positive, so these codes lie
    // above all of the runtime's.
    static constexpr int systemErrorBase = 1000;
    static constexpr int systemErrorCode(int err) { return systemErrorBase + err; }

    // The error for one of the codes above; systemErrorCode(N) reads "I/O error N", and so does
    // any other code N, as the runtime's errors do.
    explicit ScoreFileError(int code);

    // The error for a failed system call.
    static ScoreFileError fromErrno(int err);

    int code() const noexcept { return code_; }

private:
    int code_;
};

// The code a failed system call is reported under: the errno table in one place.
int scoreFileCodeForErrno(int err);
